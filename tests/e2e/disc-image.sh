#!/usr/bin/env bash
# The sample disc the way a publisher ships it: staged with the programs this
# build makes, made into an image by qarncheck disc with setup.exe signed by a
# throw-away certificate, and that image, mounted read-only as the CD-ROM
# drive D:, installs and removes as the staged folder does.
#   disc-image.sh QARNCHECK SETUP_EXE STANDIN_EXE DRIVER_EXE [DRIVER ARGS...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
qarncheck=$1 setup=$2 standin=$3 driver=$4
shift 4
[ -x "$qarncheck" ] || { echo "disc-image.sh: no qarncheck at $qarncheck (the host build makes it)" >&2; exit 1; }
work="$(cd "$(dirname "$driver")" && pwd)/e2e-disc-image"
rm -rf "$work"
mkdir -p "$work/cert"
"$here/stage-disc.sh" "$setup" "$standin" "$work/folder"

echo "== a throw-away code-signing certificate"
(cd "$work/cert" && openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem -days 2 \
   -subj "/CN=Qarn Test Publisher" -addext extendedKeyUsage=codeSigning -addext keyUsage=digitalSignature \
   2>/dev/null &&
 echo "throw-away password" > pass &&
 openssl pkcs12 -export -inkey key.pem -in cert.pem -out cert.p12 -passout file:pass)

make_image() {
  "$qarncheck" disc "$work/folder" "$1" --setup "$setup" --drive E: \
    --sign "$work/cert/cert.p12" --password-file "$work/cert/pass"
}
echo "== qarncheck disc"
make_image "$work/disc.iso"
make_image "$work/again.iso" >/dev/null
cmp "$work/disc.iso" "$work/again.iso" || { echo "the same folder made two different images" >&2; exit 1; }

echo "== read back by another reader (xorriso, Joliet)"
xorriso -osirrox on -joliet on -indev "$work/disc.iso" -extract / "$work/read" 2>/dev/null
diff -r -x setup.exe -x autorun.inf "$work/folder" "$work/read"
osslsigncode verify -in "$work/read/setup.exe" -CAfile "$work/cert/cert.pem" | grep -q '^Signature verification: ok' \
  || { echo "setup.exe on the image does not verify" >&2; exit 1; }
osslsigncode verify -in "$setup" -CAfile "$work/cert/cert.pem" >/dev/null 2>&1 \
  && { echo "the build's own setup.exe was signed in place" >&2; exit 1; }

echo "== the image as drive D: (signed setup.exe: starts, shows its version, installs, removes)"
QARN_E2E_DISC_IMAGE="$work/disc.iso" bash "$here/run-e2e.sh" "$setup" "$standin" "$driver" "$@"
