#!/usr/bin/env bash
# Draws every picture of setup.exe from scratch: the page backgrounds of both
# wizard windows, the buttons' image lists (one horizontal PNG strip per
# list, picture 0 leftmost) and the window icon. Writes assets/pictures/.
#
# Needs ImageMagick 6 or 7, pngquant, zopfli and the font fonts-wqy-microhei
# (tools/setup.sh installs them). Run from anywhere: bash assets/make-pictures.sh
set -euo pipefail

# With --mockups DIR, also writes a mock-up of every page (background, buttons
# and sample texts at their places) into DIR, for looking at the result.
mockups=""
if [ "${1:-}" = --mockups ]; then mockups=${2:?--mockups needs a folder}; fi

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out=$here/pictures
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if command -v magick >/dev/null 2>&1; then im=(magick); else im=(convert); fi
font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
[ -f "$font" ] || font=$(fc-match -f '%{file}' 'WenQuanYi Micro Hei')
[ -f "$font" ] || { echo "make-pictures: fonts-wqy-microhei is missing" >&2; exit 1; }

# Everything is drawn at K times its size and scaled down at the end, which
# gives smooth edges to shapes and text alike.
K=4

# ---------------------------------------------------------------- palette
cream='#FFF9EC'          # the windows' own background colour
ink='#1F3B4D'            # headings
muted='#6B7B86'          # secondary text
green_hi='#5CC77F'; green='#2F9E5B'; green_dk='#1E7F47'
mint='#A8E0BA'; mint_lt='#E3F4E8'
gold='#F7C53E'; gold_dk='#E0A419'
blue_hi='#5AA9F0'; blue='#2F7CD3'
red_mid='#D8453B'; red_lt='#EE7468'; red_dk='#A5291F'
rose_lt='#FDEDEA'
radius=12                # the one corner radius of cards, panels, buttons

# ---------------------------------------------------------------- helpers
im() { "${im[@]}" "$@"; }

# A filled outline of a cubic Bezier stroked with a width tapering from W0 to
# W1 and round ends, as draw primitives (an open stroked path is closed by
# some ImageMagick versions, so strokes are drawn as filled outlines).
# curve X0 Y0 X1 Y1 X2 Y2 X3 Y3 W0 W1
curve() {
  awk -v p="$*" 'BEGIN {
    split(p, a, " "); n = 48
    for (i = 0; i <= n; i++) {
      t = i / n; u = 1 - t
      x = u*u*u*a[1] + 3*u*u*t*a[3] + 3*u*t*t*a[5] + t*t*t*a[7]
      y = u*u*u*a[2] + 3*u*u*t*a[4] + 3*u*t*t*a[6] + t*t*t*a[8]
      dx = 3*u*u*(a[3]-a[1]) + 6*u*t*(a[5]-a[3]) + 3*t*t*(a[7]-a[5])
      dy = 3*u*u*(a[4]-a[2]) + 6*u*t*(a[6]-a[4]) + 3*t*t*(a[8]-a[6])
      l = sqrt(dx*dx + dy*dy); if (l == 0) l = 1
      w = (a[9] + (a[10]-a[9]) * t) / 2
      lx[i] = x - dy/l*w; ly[i] = y + dx/l*w; rx[i] = x + dy/l*w; ry[i] = y - dx/l*w
    }
    s = sprintf("path '\''M %.2f,%.2f", lx[0], ly[0])
    for (i = 1; i <= n; i++) s = s sprintf(" L %.2f,%.2f", lx[i], ly[i])
    for (i = n; i >= 0; i--) s = s sprintf(" L %.2f,%.2f", rx[i], ry[i])
    s = s " Z'\''"
    s = s sprintf(" circle %.2f,%.2f %.2f,%.2f", a[1], a[2], a[1]+a[9]/2, a[2])
    s = s sprintf(" circle %.2f,%.2f %.2f,%.2f", a[7], a[8], a[7]+a[10]/2, a[8])
    print s
  }'
}

# A straight stroke with round ends: seg X0 Y0 X1 Y1 WIDTH
seg() {
  curve "$1" "$2" "$1" "$2" "$3" "$4" "$3" "$4" "$5" "$5"
}

# mask OUT W H PRIMITIVES: white shapes on black, drawn in picture pixels
# (the canvas is K times larger; the primitives are scaled).
mask() {
  im -size "$(($2 * K))x$(($3 * K))" xc:black -fill white -stroke none \
     -draw "scale $K,$K $4" "$1"
}

# fill OUT MASK PAINT: the mask's shapes painted with PAINT, which is a colour
# or "TOP-BOTTOM" for a vertical gradient (or any gradient definition).
fill() {
  local size
  size=$(im "$2" -format '%wx%h' info:)
  case $3 in
    *-*) im -size "$size" gradient:"$3" "$2" -alpha off -compose CopyOpacity -composite "$1" ;;
    *)   im -size "$size" xc:"$3" "$2" -alpha off -compose CopyOpacity -composite "$1" ;;
  esac
}

# shape OUT W H PAINT PRIMITIVES: mask and fill in one step.
shape() {
  mask "$work/shape-mask.png" "$2" "$3" "$5"
  fill "$1" "$work/shape-mask.png" "$4"
}

# shadow OUT IN BLUR DY OPACITY COLOUR: the soft shadow of IN's shapes
# (sizes in picture pixels).
shadow() {
  im "$2" -alpha extract -blur "0x$(awk -v b="$3" -v k=$K 'BEGIN{print b*k}')" -roll "+0+$(($4 * K))" \
     -evaluate multiply "$5" \( +clone -fill "$6" -colorize 100 \) +swap \
     -alpha off -compose CopyOpacity -composite "$1"
}

# stack OUT LAYER...: the layers over each other, first at the bottom.
stack() {
  local o=$1; shift
  im "$@" -background none -compose over -flatten "$o"
}

# text OUT STRING SIZE COLOUR [BOLDNESS]: the string's ink, trimmed, at K
# times SIZE pixels; BOLDNESS thickens strokes (in picture pixels).
text() {
  local bold=${5:-0}
  im -background none -font "$font" -pointsize "$(($3 * K))" -fill "$4" \
     -stroke "$4" -strokewidth "$(awk -v b="$bold" -v k=$K 'BEGIN{print b*k}')" \
     label:"$2" -trim +repage "$1"
}

# place OUT BASE IMG X Y: IMG's top-left corner at (X, Y) picture pixels.
place() {
  im "$2" "$3" -geometry "+$(($4 * K))+$(($5 * K))" -compose over -composite "$1"
}

# centre OUT BASE IMG CX CY: IMG centred on (CX, CY) picture pixels.
centre() {
  local w h
  read -r w h < <(im "$3" -format '%w %h\n' info:)
  im "$2" "$3" -geometry "+$(($4 * K - w / 2))+$(($5 * K - h / 2))" \
     -compose over -composite "$1"
}

# row OUT GAP IMG...: images side by side, centred vertically, GAP picture
# pixels apart.
row() {
  local o=$1 gap=$2; shift 2
  local args=() first=1
  for f in "$@"; do
    if [ $first = 1 ]; then first=0; else args+=(-size "$((gap * K))x1" xc:none); fi
    args+=("$f")
  done
  im -background none "${args[@]}" -gravity center +append "$o"
}

# double NAME: the file name of the picture's double-size copy (a.png ->
# a@2x.png). Every picture is written at its size and at twice its size, both
# reduced from the K-times drawing: the program takes the double-size copy on
# screens above 100 % and only ever reduces it, so nothing is enlarged.
double() { echo "${1%.png}@2x.png"; }

# shrink OUT BIG: scale a K-times picture down to its size and to twice its
# size (OUT and its double), 8 bits a channel; fully transparent pixels get
# one colour, which packs better.
# No ancillary chunks (gamma, chromaticity, background, dates) in anything
# the program decodes: it uses none of them, and a decoder that reads
# metadata looks up a reader for each such chunk.
shrink() {
  local scale
  for scale in 1 2; do
    im "$2" -filter Lanczos -resize "$((100 * scale / K))%" +repage -depth 8 \
       -background '#FBF5E8' -alpha background -define png:compression-level=9 -define png:exclude-chunks=all \
       "$([ $scale = 1 ] && echo "$1" || double "$1")"
  done
}

# ---------------------------------------------------------------- icons
# Line icons in a 24 x 24 box: draw primitives for mask().
icon_prims() {
  local w=2.6
  case $1 in
    next)   echo "$(seg 4 12 19 12 $w) $(seg 13 6 19.5 12 $w) $(seg 13 18 19.5 12 $w)" ;;
    back)   echo "$(seg 5 12 20 12 $w) $(seg 11 6 4.5 12 $w) $(seg 11 18 4.5 12 $w)" ;;
    tick)   echo "$(seg 4.5 12.5 9.5 17.5 $w) $(seg 9.5 17.5 19.5 6.5 $w)" ;;
    cross)  echo "$(seg 6 6 18 18 $w) $(seg 18 6 6 18 $w)" ;;
    quit)   echo "$(seg 11 4 5 4 $w) $(seg 5 4 5 20 $w) $(seg 5 20 11 20 $w)" \
                 "$(seg 10 12 20 12 $w) $(seg 15.5 7.5 20 12 $w) $(seg 15.5 16.5 20 12 $w)" ;;
    bin)    echo "$(seg 3.5 6 20.5 6 $w) $(seg 9.5 3 14.5 3 $w)" \
                 "$(seg 6 8.5 7 20.5 $w) $(seg 18 8.5 17 20.5 $w) $(seg 7 20.5 17 20.5 $w)" \
                 "$(seg 10.2 10.5 10.4 17 2) $(seg 13.8 10.5 13.6 17 2)" ;;
  esac
}

# icon OUT NAME COLOUR SIZE: the icon drawn SIZE pixels tall.
icon() {
  local s
  s=$(awk -v z="$4" 'BEGIN{print z/24}')
  if [ "$2" = font ]; then
    # a small rounded tile carrying the character 字
    mask "$work/icon-m.png" "$4" "$4" "roundrectangle 1,1,$(($4 - 1)),$(($4 - 1)),5,5"
    fill "$work/icon-t.png" "$work/icon-m.png" "$3"
    text "$work/icon-c.png" 字 $(($4 * 2 / 3)) white 0.3
    centre "$1" "$work/icon-t.png" "$work/icon-c.png" $(($4 / 2)) $(($4 / 2))
    return
  fi
  mask "$work/icon-m.png" "$4" "$4" "scale $s,$s $(icon_prims "$2")"
  fill "$1" "$work/icon-m.png" "$3"
}

# ---------------------------------------------------------------- logo
# The maker's mark: a rice stalk bowing over two mountain ridges (禾 and 嶺)
# on a green tile. Drawn in a 100 x 100 design box.

# grains X0 Y0 X1 Y1 X2 Y2 X3 Y3 N SIZE: N grains hung along a Bezier,
# alternating sides, as draw primitives.
grains() {
  awk -v p="$*" 'BEGIN {
    split(p, a, " "); n = a[9]; z = a[10]
    for (i = 0; i < n; i++) {
      t = 0.08 + 0.92 * i / (n - 1); u = 1 - t
      x = u*u*u*a[1] + 3*u*u*t*a[3] + 3*u*t*t*a[5] + t*t*t*a[7]
      y = u*u*u*a[2] + 3*u*u*t*a[4] + 3*u*t*t*a[6] + t*t*t*a[8]
      dx = 3*u*u*(a[3]-a[1]) + 6*u*t*(a[5]-a[3]) + 3*t*t*(a[7]-a[5])
      dy = 3*u*u*(a[4]-a[2]) + 6*u*t*(a[6]-a[4]) + 3*t*t*(a[8]-a[6])
      ang = atan2(dy, dx) * 180 / 3.14159265
      side = (i % 2 == 0) ? 1 : -1
      if (i == n - 1) side = 0
      l = sqrt(dx*dx + dy*dy); nx = -dy / l; ny = dx / l
      gx = x + side * nx * z * 0.9; gy = y + side * ny * z * 0.9
      tilt = ang + side * 28
      printf "push graphic-context translate %.2f,%.2f rotate %.2f ellipse 0,0 %.2f,%.2f 0,360 pop graphic-context ", gx, gy, tilt, z * 1.15, z * 0.62
    }
  }'
}

# logo OUT SIZE [simple]: the mark, SIZE pixels square, on transparency.
logo() {
  local o=$1 z=$2 simple=${3:-}
  local s k0=$K
  s=$(awk -v z="$z" 'BEGIN{print z/100}')
  local stem="30 94 30 64 36 38 52 26" head="52 26 66 16 80 26 80 50"
  local sw0=5 sw1=3.6 hw=2.4 gz=5 gn=8
  local leaf
  leaf="path 'M 32,84 C 22,82 11,72 7,55 C 17,62 27,68 32,75 Z'"
  if [ -n "$simple" ]; then sw0=9 sw1=7 hw=6 gz=8 gn=4 leaf=""; fi
  mask "$work/logo-m.png" "$z" "$z" "scale $s,$s roundrectangle 2,2,98,98,22,22"
  im -size "$((z * K))x$((z * K))" -define gradient:angle=135 gradient:"$green_hi-$green_dk" \
     "$work/logo-m.png" -alpha off -compose CopyOpacity -composite "$work/logo-tile.png"
  shape "$work/logo-back.png" "$z" "$z" "$mint" \
     "scale $s,$s path 'M -2,80 L 28,52 Q 32,48 36,52 L 45,60 L 60,46 Q 64,42 68,46 L 102,78 L 102,102 L -2,102 Z'"
  shape "$work/logo-front.png" "$z" "$z" white \
     "scale $s,$s path 'M -2,90 L 40,67 Q 44,65 48,67 L 57,72 L 69,65 Q 73,63 77,65 L 102,80 L 102,102 L -2,102 Z'"
  shape "$work/logo-stalk.png" "$z" "$z" "$gold" \
     "scale $s,$s $(curve $stem $sw0 $sw1) $(curve $head $sw1 $hw) $(grains $head $gn $gz) $leaf"
  shadow "$work/logo-sh.png" "$work/logo-stalk.png" 1 0 0.25 '#0B4A2A'
  stack "$work/logo-art.png" "$work/logo-back.png" "$work/logo-front.png" "$work/logo-sh.png" "$work/logo-stalk.png"
  im "$work/logo-art.png" \( "$work/logo-m.png" -alpha copy \) -compose DstIn -composite "$work/logo-art2.png"
  stack "$work/logo-big.png" "$work/logo-tile.png" "$work/logo-art2.png"
  shrink "$o" "$work/logo-big.png"
}

# ---------------------------------------------------------------- buttons
# button OUT STYLE STATE W H LABEL ICON [ICON_SIDE]
# STYLE: primary (green), secondary (white), red; STATE: normal, hot, pressed.
button() {
  local o=$1 style=$2 state=$3 w=$4 h=$5 label=$6 ic=$7 side=${8:-left}
  local face edge fg shade dy=0 blur=1.5 sdy=2 sop=0.45
  case $style/$state in
    primary/normal)    face="#62CC86-#2E9A57"; edge='#23834A'; fg=white ;;
    primary/hot)       face="#7EDB9D-#3DB068"; edge='#2A9355'; fg=white ;;
    primary/pressed)   face="#25844A-#34A05D"; edge='#1B6F3D'; fg='#EAF7EE' ;;
    secondary/normal)  face="#FFFFFF-#EEF6F0"; edge='#A5D3B4'; fg='#23834A' ;;
    secondary/hot)     face="#F4FCF6-#D9F1E1"; edge='#5DBB7E'; fg='#1D7A43' ;;
    secondary/pressed) face="#CBE8D5-#E2F3E7"; edge='#4FAE71'; fg='#17693A' ;;
    red/normal)        face="#E65F54-#C9392F"; edge='#B02E25'; fg=white ;;
    red/hot)           face="#F4877B-#DF5A4F"; edge='#C9443A'; fg=white ;;
    red/pressed)       face="#962219-#B02F26"; edge='#7E1B14'; fg='#FBE3E0' ;;
  esac
  case $style in red) shade='#5A1510' ;; *) shade='#1C4A30' ;; esac
  if [ "$state" = pressed ]; then dy=2; blur=1; sdy=1; sop=0.35; fi
  # the shadow stays inside the picture: a cut-off shadow would show a box
  local x0=5 y0=$((2 + dy)) x1=$((w - 6)) y1=$((h - 8 + dy))
  mask "$work/b-outer.png" "$w" "$h" "roundrectangle $x0,$y0,$x1,$y1,$radius,$radius"
  mask "$work/b-inner.png" "$w" "$h" \
       "roundrectangle $((x0 + 1)).25,$((y0 + 1)).25,$((x1 - 2)).75,$((y1 - 2)).75,$((radius - 1)),$((radius - 1))"
  fill "$work/b-edge.png" "$work/b-outer.png" "$edge"
  fill "$work/b-face.png" "$work/b-inner.png" "$face"
  shadow "$work/b-shadow.png" "$work/b-edge.png" $blur $sdy $sop "$shade"
  # a thin light line under the top edge, for a soft raised look
  if [ "$state" != pressed ]; then
    mask "$work/b-gl.png" "$w" "$h" \
         "roundrectangle $((x0 + 2)),$((y0 + 1)).5,$((x1 - 2)),$((y0 + 3)),6,6"
    im "$work/b-gl.png" -evaluate multiply 0.35 "$work/b-gl.png"
    fill "$work/b-glint.png" "$work/b-gl.png" white
  else
    im -size "$((w * K))x$((h * K))" xc:none "$work/b-glint.png"
  fi
  text "$work/b-text.png" "$label" 21 "$fg" 0.35
  icon "$work/b-icon.png" "$ic" "$fg" 22
  if [ "$side" = left ]; then
    row "$work/b-content.png" 8 "$work/b-icon.png" "$work/b-text.png"
  else
    row "$work/b-content.png" 8 "$work/b-text.png" "$work/b-icon.png"
  fi
  stack "$work/b-all.png" "$work/b-shadow.png" "$work/b-edge.png" "$work/b-face.png" "$work/b-glint.png"
  centre "$work/b-all.png" "$work/b-all.png" "$work/b-content.png" $((w / 2)) $(((y0 + y1) / 2 + 1))
  shrink "$o" "$work/b-all.png"
}

# strip OUT PICTURE...: an image list, its pictures side by side.
strip() {
  local o=$1 f doubles=(); shift
  im "$@" +repage -background none +append +repage -define png:compression-level=9 \
     -define png:exclude-chunks=all "$o"
  for f in "$@"; do doubles+=("$(double "$f")"); done
  im "${doubles[@]}" +repage -background none +append +repage -define png:compression-level=9 \
     -define png:exclude-chunks=all "$(double "$o")"
}

# the small buttons' image lists: list OUT STYLE W H LABEL ICON [SIDE]
list3() {
  local o=$1 style=$2 w=$3 h=$4 label=$5 ic=$6 side=${7:-left}
  for st in normal hot pressed; do
    button "$work/l-$st.png" "$style" $st "$w" "$h" "$label" "$ic" "$side"
  done
  strip "$o" "$work/l-normal.png" "$work/l-hot.png" "$work/l-pressed.png"
}

# ---------------------------------------------------------------- cards
# The welcome page's two big buttons: a white card with a round badge.
# big_prims NAME: primitives of the badge's white symbol in a 64 x 64 box.
big_prims() {
  case $1 in
    book)    echo "path 'M 30.5,17 C 23,11 12,10 4,12.5 L 4,50 C 12,47.5 23,48.5 30.5,54 Z'" \
                  "path 'M 33.5,17 C 41,11 52,10 60,12.5 L 60,50 C 52,47.5 41,48.5 33.5,54 Z'" ;;
    install) echo "$(seg 32 8 32 37 6) $(seg 20 26 32 38 6) $(seg 44 26 32 38 6)" \
                  "$(seg 10 40 10 52 6) $(seg 10 52 54 52 6) $(seg 54 52 54 40 6)" ;;
  esac
}

# card OUT STATE SYMBOL ACCENT_TOP-ACCENT_BOTTOM LABEL SUBLABEL
card() {
  local o=$1 state=$2 sym=$3 accent=$4 label=$5 sub=$6
  local dy=0 blur=4 sdy=4 sop=0.24 face="#FFFFFF-#F7FAF7" edge='#DDE7E0'
  if [ "$state" = pressed ]; then
    dy=3 blur=2 sdy=2 sop=0.22 face="#E9F0EB-#F1F5F2" edge='#C9D7CD'
  fi
  local x0=12 y0=$((8 + dy)) x1=243 y1=$((238 + dy))
  mask "$work/c-outer.png" 256 256 "roundrectangle $x0,$y0,$x1,$y1,$radius,$radius"
  mask "$work/c-inner.png" 256 256 \
       "roundrectangle $((x0 + 1)).5,$((y0 + 1)).5,$((x1 - 2)).5,$((y1 - 2)).5,$((radius - 1)),$((radius - 1))"
  fill "$work/c-edge.png" "$work/c-outer.png" "$edge"
  fill "$work/c-face.png" "$work/c-inner.png" "$face"
  shadow "$work/c-shadow.png" "$work/c-edge.png" $blur $sdy $sop '#1C4A30'
  # the round badge and its symbol
  local cy=$((96 + dy))
  mask "$work/c-disc-m.png" 256 256 "circle 128,$cy 128,$((cy - 58))"
  fill "$work/c-disc.png" "$work/c-disc-m.png" "$accent"
  [ "$state" != pressed ] || im "$work/c-disc.png" -modulate 90,100,100 "$work/c-disc.png"
  shadow "$work/c-disc-sh.png" "$work/c-disc.png" 4 3 0.35 "${accent##*-}"
  mask "$work/c-sym-m.png" 256 256 "translate 96,$((cy - 33)) $(big_prims "$sym")"
  fill "$work/c-sym.png" "$work/c-sym-m.png" white
  local extra=()
  if [ "$sym" = book ]; then
    # lines of text on the book's pages
    local lines="" y
    for y in 22 30 38; do
      lines+=" $(seg 10 $y 25 $((y + 2)) 2.4) $(seg 39 $((y + 2)) 54 $y 2.4)"
    done
    mask "$work/c-lines-m.png" 256 256 "translate 96,$((cy - 33)) $lines"
    im "$work/c-lines-m.png" -evaluate multiply 0.55 "$work/c-lines-m.png"
    fill "$work/c-lines.png" "$work/c-lines-m.png" "${accent##*-}"
    extra=("$work/c-lines.png")
  fi
  stack "$work/c-all.png" "$work/c-shadow.png" "$work/c-edge.png" "$work/c-face.png" \
        "$work/c-disc-sh.png" "$work/c-disc.png" "$work/c-sym.png" "${extra[@]}"
  text "$work/c-label.png" "$label" 30 "$ink" 0.7
  text "$work/c-sub.png" "$sub" 16 "$muted" 0.1
  centre "$work/c-all.png" "$work/c-all.png" "$work/c-label.png" 128 $((186 + dy))
  centre "$work/c-all.png" "$work/c-all.png" "$work/c-sub.png" 128 $((216 + dy))
  shrink "$o" "$work/c-all.png"
}

list2() {
  local o=$1; shift
  card "$work/l-normal.png" normal "$@"
  card "$work/l-pressed.png" pressed "$@"
  strip "$o" "$work/l-normal.png" "$work/l-pressed.png"
}

# ---------------------------------------------------------------- pages
W=794; H=622

# base OUT TOP BOTTOM: the page's vertical wash.
base() { im -size "$((W * K))x$((H * K))" gradient:"$2-$3" "$1"; }

# header OUT TINT [nosun]: a soft band across the top with a gentle wave
# below it and a faint sun in the top-right corner; nosun leaves out the sun
# and makes the band lower.
header() {
  local shp="path 'M 0,0 L 794,0 L 794,112 C 640,138 420,104 250,122 C 150,132 60,128 0,120 Z'"
  [ -z "${3:-}" ] || shp="scale 1,0.8 $shp"
  mask "$work/h-m.png" $W $H "$shp"
  im -size "$((W * K))x$((H * K))" -define gradient:angle=90 gradient:"$2-#FFFCF3" \
     "$work/h-m.png" -alpha off -compose CopyOpacity -composite "$work/h-band.png"
  # a faint sun in the top-right corner
  mask "$work/h-sun-m.png" $W $H "circle 742,18 742,108 "
  im "$work/h-sun-m.png" -evaluate multiply 0.13 "$work/h-sun-m.png"
  fill "$work/h-sun.png" "$work/h-sun-m.png" "$gold"
  mask "$work/h-sun2-m.png" $W $H "circle 742,18 742,64"
  im "$work/h-sun2-m.png" -evaluate multiply 0.13 "$work/h-sun2-m.png"
  fill "$work/h-sun2.png" "$work/h-sun2-m.png" "$gold"
  if [ -n "${3:-}" ]; then
    cp "$work/h-band.png" "$1"
  else
    stack "$1" "$work/h-band.png" "$work/h-sun.png" "$work/h-sun2.png"
  fi
}

# footer OUT TOP BACK FRONT: a faint band from TOP down with a divider line
# and two low hills in the bottom-left corner.
footer() {
  local top=$2
  shape "$work/f-band.png" $W $H "#FBF5E8-#F7EFDD" "rectangle 0,$top,794,622"
  mask "$work/f-line-m.png" $W $H "rectangle 0,$top,794,$top.9"
  fill "$work/f-line.png" "$work/f-line-m.png" '#EBDDBF'
  shape "$work/f-hill1.png" $W $H "$3" \
        "path 'M 0,556 C 70,530 150,522 220,548 C 260,562 290,590 316,622 L 0,622 Z'"
  shape "$work/f-hill2.png" $W $H "$4" \
        "path 'M 0,592 C 60,570 140,566 200,590 C 222,600 240,610 252,622 L 0,622 Z'"
  # three small rice stalks on the far hill, the maker's mark in miniature
  local one stalks="" at
  one="$(curve 0 60 0 30 3 10 10 0 2.6 1.8) $(curve 10 0 17 -5 23 2 23 15 1.8 1.1)"
  one+=" $(grains 10 0 17 -5 23 2 23 15 6 2.6)"
  one+=" path 'M 0,44 C -6,40 -11,34 -13,25 C -7,29 -3,33 0,37 Z'"
  for at in 112,492 138,486 164,496; do
    stalks+=" push graphic-context translate $at $one pop graphic-context"
  done
  shape "$work/f-stalks.png" $W $H '#E9B949' "$stalks"
  stack "$1" "$work/f-band.png" "$work/f-line.png" "$work/f-stalks.png" "$work/f-hill1.png" "$work/f-hill2.png"
}

# panel OUT X0 Y0 X1 Y1: a white card for text and fields.
panel() {
  mask "$work/p-m.png" $W $H "roundrectangle $2,$3,$4,$5,$radius,$radius"
  fill "$work/p-edge.png" "$work/p-m.png" '#E9E1CF'
  mask "$work/p-m2.png" $W $H "roundrectangle $(($2 + 1)),$(($3 + 1)),$(($4 - 1)),$(($5 - 1)),$((radius - 1)),$((radius - 1))"
  fill "$work/p-face.png" "$work/p-m2.png" '#FFFFFF'
  shadow "$work/p-sh.png" "$work/p-edge.png" 6 3 0.10 '#5A4A20'
  stack "$1" "$work/p-sh.png" "$work/p-edge.png" "$work/p-face.png"
}

# heading OUT BASE X Y TITLE SUBTITLE: the page's heading, title's ink top-left at X,Y.
heading() {
  text "$work/t-title.png" "$5" 38 "$ink" 0.9
  place "$1" "$2" "$work/t-title.png" "$3" "$4"
  if [ -n "${6:-}" ]; then
    text "$work/t-sub.png" "$6" 18 "$muted" 0.15
    place "$1" "$1" "$work/t-sub.png" $(($3 + 2)) $(($4 + 56))
  fi
}

# badge OUT SIZE SYMBOL PAINT: a round badge with a white line symbol.
badge() {
  local z=$2 s
  s=$(awk -v z="$z" 'BEGIN{print z/24}')
  mask "$work/g-m.png" "$z" "$z" "circle $((z / 2)),$((z / 2)) $((z / 2)),1"
  fill "$work/g-disc.png" "$work/g-m.png" "$4"
  mask "$work/g-s.png" "$z" "$z" "translate $(awk -v z="$z" 'BEGIN{print z*0.2}'),$(awk -v z="$z" 'BEGIN{print z*0.2}') scale $(awk -v s="$s" 'BEGIN{print s*0.6}'),$(awk -v s="$s" 'BEGIN{print s*0.6}') $(icon_prims "$3")"
  fill "$work/g-sym.png" "$work/g-s.png" white
  stack "$1" "$work/g-disc.png" "$work/g-sym.png"
}

# page_png OUT BIG: the finished page, scaled down, stored as plain 24-bit
# colour (its smooth washes pack well; a palette would band or speckle them).
page_png() {
  local scale
  for scale in 1 2; do
    im "$2" -filter Lanczos -resize "$((100 * scale / K))%" +repage -alpha off -depth 8 \
       -define png:compression-level=9 -define png:exclude-chunks=all \
       "PNG24:$([ $scale = 1 ] && echo "$1" || double "$1")"
  done
}
list3 "$out/install-imagelist3.png" secondary 178 55 上一步 back left
list3 "$out/install-imagelist4.png" primary 178 55 下一步 next right
list3 "$out/install-imagelist5.png" primary 178 55 完成 tick left
list3 "$out/install-imagelist6.png" secondary 172 55 安裝字型 font left
list3 "$out/install-imagelist7.png" secondary 172 55 離開 quit left
list3 "$out/uninstall-imagelist2.png" red 172 55 移除 bin left
list3 "$out/uninstall-imagelist3.png" red 172 55 取消 cross left
list3 "$out/uninstall-imagelist5.png" red 172 55 完成 tick left


list2 "$out/install-imagelist1.png" install "$green_hi-$green" 安裝 安裝到這台電腦
list2 "$out/install-imagelist2.png" book "$blue_hi-$blue" 開啟電子書 直接從光碟閱讀

# ---------------------------------------------------------------- icon
icons=()
for z in 16 24 32 48 64 128 256; do
  if [ $z -le 32 ]; then logo "$work/icon-$z.png" $z simple; else logo "$work/icon-$z.png" $z; fi
  icons+=("$work/icon-$z.png")
done
im "${icons[@]}" -depth 8 -define png:exclude-chunks=date,time "$out/setup.ico"

# ---------------------------------------------------------------- pages
K=2
logo "$work/logo72.png" 72;  cp "$work/logo-big.png" "$work/logo72-big.png"
logo "$work/logo64.png" 64;  cp "$work/logo-big.png" "$work/logo64-big.png"
logo "$work/logo52.png" 52;  cp "$work/logo-big.png" "$work/logo52-big.png"

# sparkle X Y R: a four-pointed star as draw primitives.
sparkle() {
  awk -v x="$1" -v y="$2" -v r="$3" 'BEGIN {
    q = r * 0.18
    printf "path '\''M %g,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g Z'\'' ",
      x, y-r,  x+q, y-q, x+q, y-q, x+r, y,  x+q, y+q, x+q, y+q, x, y+r,
      x-q, y+q, x-q, y+q, x-r, y,  x-q, y-q, x-q, y-q, x, y-r
  }'
}

# Install window, welcome page: the product title and the maker's mark.
base "$work/pg-base.png" '#FFFDF7' '#FFF8EA'
header "$work/pg-head.png" "$mint_lt"
footer "$work/pg-foot.png" 452 '#D7EFDF' '#B5E1C4'
stack "$work/pg.png" "$work/pg-base.png" "$work/pg-head.png" "$work/pg-foot.png"
place "$work/pg.png" "$work/pg.png" "$work/logo72-big.png" 40 22
heading "$work/pg.png" "$work/pg.png" 130 28 禾嶺電子教科書 歡迎使用安裝精靈
page_png "$out/install-welcome.png" "$work/pg.png"

# Install window, select page: the question, the mark and a field panel.
panel "$work/pg-panel.png" 48 166 746 372
mask "$work/d-m.png" $W $H "roundrectangle 604,282,716,338,10,10"
fill "$work/d-edge.png" "$work/d-m.png" '#B8C6CF'
mask "$work/d-m2.png" $W $H "roundrectangle 605.5,283.5,714.5,336.5,9,9"
fill "$work/d-face.png" "$work/d-m2.png" '#F7FAFB-#DCE5EA'
shadow "$work/d-sh.png" "$work/d-edge.png" 4 3 0.18 '#30424E'
shape "$work/d-slot.png" $W $H '#A9B8C2' "$(seg 620 300 670 300 3) $(seg 620 310 656 310 3) $(seg 620 320 662 320 3)"
shape "$work/d-led.png" $W $H "$green_hi" "circle 698,320 698,315"
stack "$work/pg.png" "$work/pg-base.png" "$work/pg-head.png" "$work/pg-foot.png" "$work/pg-panel.png" \
      "$work/d-sh.png" "$work/d-edge.png" "$work/d-face.png" "$work/d-slot.png" "$work/d-led.png"
place "$work/pg.png" "$work/pg.png" "$work/logo64-big.png" 40 26
heading "$work/pg.png" "$work/pg.png" 122 28 請選擇要安裝的磁碟 "選好磁碟後，按「下一步」開始安裝。"
text "$work/t-cap.png" 磁碟 16 "$muted" 0.2
place "$work/pg.png" "$work/pg.png" "$work/t-cap.png" 77 187
text "$work/t-cap.png" 安裝位置 16 "$muted" 0.2
place "$work/pg.png" "$work/pg.png" "$work/t-cap.png" 157 187
page_png "$out/install-select.png" "$work/pg.png"

# Install window, finish page: success, and an open book with sparkles.
K=4; badge "$work/ok-64.png" 64 tick "$green_hi-$green_dk"; K=2
im "$work/ok-64.png" -resize 50% "$work/ok-64k.png"
shape "$work/i-halo.png" $W $H "$mint_lt" "circle 664,300 664,196"
bookx="translate 572,214 scale 2.9,2.9"
shape "$work/i-cover.png" $W $H "$green_hi-$green" \
      "$bookx path 'M 32,20 C 22,12 9,11 1,13 L 1,54 C 10,51 22,52 32,59 C 42,52 54,51 63,54 L 63,13 C 55,11 42,12 32,20 Z'"
shadow "$work/i-sh.png" "$work/i-cover.png" 6 5 0.22 '#1C4A30'
shape "$work/i-pages.png" $W $H '#FFFFFF-#F3F7F2' "$bookx $(big_prims book)"
lines=""
for y in 22 29 36 43; do
  lines+=" $(seg 9 $y 26 $((y + 2)) 1.8) $(seg 38 $((y + 2)) 55 $y 1.8)"
done
shape "$work/i-lines.png" $W $H "$mint" "$bookx $lines"
shape "$work/i-stars.png" $W $H "$gold" "$(sparkle 752 206 20) $(sparkle 590 222 11) $(sparkle 740 392 9)"
shape "$work/i-dots.png" $W $H "$mint" "circle 600,380 600,374 circle 770,300 770,295"
stack "$work/pg.png" "$work/pg-base.png" "$work/pg-head.png" "$work/pg-foot.png" \
      "$work/i-halo.png" "$work/i-sh.png" "$work/i-cover.png" "$work/i-pages.png" "$work/i-lines.png" \
      "$work/i-stars.png" "$work/i-dots.png"
place "$work/pg.png" "$work/pg.png" "$work/ok-64k.png" 40 26
heading "$work/pg.png" "$work/pg.png" 122 28 安裝完成 電子教科書已成功安裝到這台電腦。
page_png "$out/install-finish.png" "$work/pg.png"

# Uninstall window, first page: a calm white panel for the title and text.
base "$work/pg-base.png" '#FFFDF8' '#FFF8EE'
header "$work/pg-head.png" "$rose_lt"
footer "$work/pg-foot.png" 440 '#D7EFDF' '#B5E1C4'
panel "$work/pg-panel.png" 28 166 766 424
shape "$work/u-halo.png" $W $H "$rose_lt" "circle 690,344 690,292"
shape "$work/u-bin.png" $W $H "$red_lt-$red_mid" "translate 660,314 scale 2.5,2.5 $(icon_prims bin)"
stack "$work/pg.png" "$work/pg-base.png" "$work/pg-head.png" "$work/pg-foot.png" "$work/pg-panel.png" \
      "$work/u-halo.png" "$work/u-bin.png"
place "$work/pg.png" "$work/pg.png" "$work/logo64-big.png" 40 26
heading "$work/pg.png" "$work/pg.png" 122 28 反安裝精靈 將電子教科書從這台電腦移除
page_png "$out/uninstall-first.png" "$work/pg.png"

# Uninstall window, finish page: plain top-left for the title, a big tick.
header "$work/pg-head.png" "$rose_lt" nosun
footer "$work/pg-foot.png" 432 '#D7EFDF' '#B5E1C4'
K=4; badge "$work/ok-120.png" 120 tick "$green_hi-$green_dk"; K=2
im "$work/ok-120.png" -resize 50% "$work/ok-120k.png"
shadow "$work/ok-sh.png" "$work/ok-120k.png" 5 4 0.25 '#1C4A30'
shape "$work/u-halo.png" $W $H "$mint_lt" "circle 640,292 640,198"
shape "$work/u-stars.png" $W $H "$gold" "$(sparkle 722 214 16) $(sparkle 560 238 10) $(sparkle 716 366 8)"
stack "$work/pg.png" "$work/pg-base.png" "$work/pg-head.png" "$work/pg-foot.png" "$work/u-halo.png" "$work/u-stars.png"
centre "$work/pg.png" "$work/pg.png" "$work/ok-120k.png" 640 292
place "$work/pg.png" "$work/pg.png" "$work/logo52-big.png" 716 22
page_png "$out/uninstall-second.png" "$work/pg.png"

# ---------------------------------------------------------------- palettes
# Each picture to at most 256 colours (with their transparency): the drawings
# are flat colours and soft gradients, where the difference cannot be seen,
# and setup.exe, read from a disc before its first window, shrinks by more
# than half. pngquant keeps a picture as it is when that would cost quality.
pngquant --force --skip-if-larger --quality=85-100 --speed 1 --strip --ext .png "$out"/*.png || {
  status=$?
  # 98 and 99: a picture it left as it was (larger, or not good enough).
  [ $status -eq 98 ] || [ $status -eq 99 ] || exit $status
}
# Then the smallest file for the same pixels: zopflipng tries every filter
# and a stronger deflate, and changes no pixel (nor what is behind a
# transparent one). The icon's large images become PNG images, squeezed the
# same way.
for picture in "$out"/*.png; do
  zopflipng -y -m "$picture" "$picture" >/dev/null
done
python3 "$here/shrink-icon.py" "$out/setup.ico"

# ---------------------------------------------------------------- mock-ups
[ -n "$mockups" ] || exit 0
mkdir -p "$mockups"
# pic OUT LIST INDEX COUNT X Y W H: picture INDEX of a list stretched onto a page.
pic() {
  local w
  w=$(im "$2" -format '%w\n' info:)
  w=$((w / $4))
  im "$1" \( "$2" -crop "${w}x10000+$((w * $3))+0" +repage -resize "$7x$8!" \) \
     -geometry "+$5+$6" -compose over -composite "$1"
}
# say OUT X Y SIZE COLOUR TEXT: a text line, its box's top-left at X,Y.
say() {
  im "$1" -font "$font" -pointsize "$4" -fill "$5" -gravity northwest \
     -annotate "+$2+$3" "$6" "$1"
}
m=$mockups
cp "$out/install-welcome.png" "$m/install-welcome.png"
pic "$m/install-welcome.png" "$out/install-imagelist2.png" 0 2 80 160 264 264
pic "$m/install-welcome.png" "$out/install-imagelist1.png" 0 2 432 160 264 264
pic "$m/install-welcome.png" "$out/install-imagelist6.png" 0 3 360 472 178 60
pic "$m/install-welcome.png" "$out/install-imagelist7.png" 0 3 552 472 178 60
say "$m/install-welcome.png" 672 574 16 '#400040' '版本:1.0.0.0'
cp "$out/install-welcome.png" "$m/install-welcome-error.png"
pic "$m/install-welcome-error.png" "$out/install-imagelist6.png" 1 3 360 472 178 60
pic "$m/install-welcome-error.png" "$out/install-imagelist7.png" 2 3 552 472 178 60
say "$m/install-welcome-error.png" 464 336 27 red $'發生錯誤，無法取得設\n定檔內容。請更新正確\n設定檔並重新執行。'
cp "$out/install-welcome.png" "$m/install-welcome-pressed.png"
pic "$m/install-welcome-pressed.png" "$out/install-imagelist2.png" 1 2 80 160 264 264
pic "$m/install-welcome-pressed.png" "$out/install-imagelist1.png" 1 2 432 160 264 264
cp "$out/install-select.png" "$m/install-select.png"
im "$m/install-select.png" -fill white -stroke '#7A7A7A' -draw "rectangle 76,212 126,236" \
   -fill '#F0F0F0' -draw "rectangle 156,212 657,236" "$m/install-select.png"
say "$m/install-select.png" 80 214 16 black 'D:'
say "$m/install-select.png" 160 214 16 '#6D6D6D' 'D:\Qarn\禾嶺電子教科書'
say "$m/install-select.png" 76 265 19 black '可用空間：120.5 GB'
pic "$m/install-select.png" "$out/install-imagelist3.png" 1 3 336 472 184 60
pic "$m/install-select.png" "$out/install-imagelist4.png" 0 3 544 472 184 60
cp "$out/install-finish.png" "$m/install-finish.png"
for t in 191:'在桌面建立[禾嶺電子教科書]捷徑' 275:'開啟[OpenEBook]' 337:'安裝[Reader]'; do
  im "$m/install-finish.png" -fill white -stroke '#333333' -draw "rectangle 50,$((${t%%:*} + 8)) 66,$((${t%%:*} + 24))" "$m/install-finish.png"
  say "$m/install-finish.png" 74 "${t%%:*}" 24 black "${t#*:}"
done
pic "$m/install-finish.png" "$out/install-imagelist5.png" 2 3 544 472 184 60
cp "$out/uninstall-first.png" "$m/uninstall-first.png"
say "$m/uninstall-first.png" 44 183 32 black '移除 禾嶺電子教科書'
say "$m/uninstall-first.png" 44 254 29 maroon $'這個精靈將自您的電腦移除題庫系統，\n按[移除]後執行移除\n按[取消]離開返安裝程式。'
pic "$m/uninstall-first.png" "$out/uninstall-imagelist2.png" 1 3 348 453 178 60
pic "$m/uninstall-first.png" "$out/uninstall-imagelist3.png" 0 3 552 453 178 60
say "$m/uninstall-first.png" 664 568 16 '#400040' '版本:1.0.0.0'
cp "$out/uninstall-second.png" "$m/uninstall-second.png"
say "$m/uninstall-second.png" 23 24 27 black '反安裝成功'
say "$m/uninstall-second.png" 26 127 29 black '請點選完成按鈕退出反安裝程序。'
pic "$m/uninstall-second.png" "$out/uninstall-imagelist5.png" 2 3 552 446 178 60
