#!/usr/bin/env python3
"""Builds the installers a publisher would pick instead of setup.exe, for the
same bench package, on the disc folder beside it (tools/bench.sh --peers).

    make-peers.py DISC_FOLDER WORK_FOLDER

DISC_FOLDER/peer-nsis-disc.exe    NSIS, Modern UI 2 (welcome with its bitmap,
                                  directory, install files, finish); copies
                                  from the disc with CopyFiles, as setup.exe does
DISC_FOLDER/peer-nsis-inside.exe  the same wizard with the files inside its exe
                                  (zlib)
DISC_FOLDER/peer.msi              an MSI (wixl) whose files stay on the disc
                                  beside it, uncompressed

Both NSIS installers make the package's two shortcuts, as the description
asks of setup.exe; the MSI only copies. A stamp keeps the installers when
neither the package nor this script changed. Prints the tools' versions.
"""
import hashlib
import json
import os
import subprocess
import sys
import uuid

FINISH_TEXT = "&Finish"  # the finish page's button, as the bench driver looks for it


def nsis_script(out_file, inside):
    lines = [
        "Unicode true",
        "SetCompressor zlib",
        '!include "MUI2.nsh"',
        'Name "QarnBench"',
        f'OutFile "{out_file}"',
        'InstallDir "C:\\QarnBench"',
        "RequestExecutionLevel user",
        '!define MUI_WELCOMEFINISHPAGE_BITMAP "${NSISDIR}\\Contrib\\Graphics\\Wizard\\win.bmp"',
        f'!define MUI_FINISHPAGE_BUTTON "{FINISH_TEXT}"',
        "!insertmacro MUI_PAGE_WELCOME",
        "!insertmacro MUI_PAGE_DIRECTORY",
        "!insertmacro MUI_PAGE_INSTFILES",
        "!insertmacro MUI_PAGE_FINISH",
        '!insertmacro MUI_LANGUAGE "English"',
        'Section "Install"',
        '  SetOutPath "$INSTDIR"',
    ]
    if inside:
        lines += [
            '  File "${DISC}\\qarn.mdb"',
            '  SetOutPath "$INSTDIR\\big"',
            '  File "${DISC}\\bench\\big\\*.*"',
            '  SetOutPath "$INSTDIR"',
            '  File /r "${DISC}\\bench\\tree\\*.*"',
        ]
    else:
        # CopyFiles is the shell's SHFileOperation, the call setup.exe makes.
        lines += [
            '  CopyFiles /SILENT "$EXEDIR\\qarn.mdb" "$INSTDIR"',
            '  CreateDirectory "$INSTDIR\\big"',
            '  CopyFiles /SILENT "$EXEDIR\\bench\\big\\*.*" "$INSTDIR\\big"',
            '  CopyFiles /SILENT "$EXEDIR\\bench\\tree\\*.*" "$INSTDIR"',
        ]
    lines += [
        '  CreateShortcut "$DESKTOP\\效能測試.lnk" "$INSTDIR\\ebook.exe"',
        '  CreateShortcut "$SMPROGRAMS\\效能測試.lnk" "$INSTDIR\\ebook.exe"',
        "SectionEnd",
    ]
    return "\n".join(lines) + "\n"


def wix_source(disc):
    """One component per folder, sources relative to the disc; the
    directories' source names are set after the build (wixl writes only the
    target names)."""
    ids = {}

    def ident(prefix, relative):
        key = (prefix, relative)
        if key not in ids:
            ids[key] = f"{prefix}{len(ids)}"
        return ids[key]

    components = []

    def folder_xml(source_folder, relative, indent):
        xml = []
        files = sorted(n for n in os.listdir(source_folder)
                       if os.path.isfile(os.path.join(source_folder, n)))
        folders = sorted(n for n in os.listdir(source_folder)
                         if os.path.isdir(os.path.join(source_folder, n)))
        if files:
            component = ident("c", relative)
            components.append(component)
            xml.append(f'{indent}<Component Id="{component}" Guid="*">')
            for name in files:
                xml.append(f'{indent}  <File Id="{ident("f", relative + "/" + name)}" '
                           f'Name="{name}" Source="{os.path.relpath(os.path.join(source_folder, name), disc)}"/>')
            xml.append(f"{indent}</Component>")
        for name in folders:
            xml.append(f'{indent}<Directory Id="{ident("d", relative + "/" + name)}" Name="{name}">')
            xml += folder_xml(os.path.join(source_folder, name), relative + "/" + name,
                              indent + "  ")
            xml.append(f"{indent}</Directory>")
        return xml

    body = ['<Component Id="mdb" Guid="*">',
            '  <File Id="mdb" Name="qarn.mdb" Source="qarn.mdb"/>',
            "</Component>"]
    components.append("mdb")
    body += ['<Directory Id="BENCHSRC" Name="bench">',
             '  <Directory Id="BIG" Name="big">']
    body += folder_xml(os.path.join(disc, "bench", "big"), "big", "    ")
    body += ["  </Directory>", '  <Directory Id="TREESRC" Name="tree">']
    body += folder_xml(os.path.join(disc, "bench", "tree"), "tree", "    ")
    body += ["  </Directory>", "</Directory>"]
    refs = "".join(f'<ComponentRef Id="{c}"/>' for c in components)
    return f"""<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
 <Product Id="{uuid.uuid4()}" Name="QarnBench MSI" Language="1033" Version="1.0.0"
          Manufacturer="Qarn bench" UpgradeCode="7a3c9a52-7e0e-4bf1-9c41-2d6b8c1e0a11">
  <Package InstallerVersion="200" Compressed="no" InstallScope="perMachine"/>
  <Media Id="1" EmbedCab="no" Cabinet="unused.cab"/>
  <Directory Id="TARGETDIR" Name="SourceDir">
   <Directory Id="INSTALLDIR" Name="QarnBench">
{chr(10).join("    " + line for line in body)}
   </Directory>
  </Directory>
  <Feature Id="all" Level="1">{refs}</Feature>
 </Product>
</Wix>
""", len(ids)


def run(command, **kwargs):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, **kwargs)


def build_msi(disc, work, out):
    source, _ = wix_source(disc)
    wxs = os.path.join(work, "peer.wxs")
    with open(wxs, "w", encoding="utf-8") as f:
        f.write(source)
    # wixl takes sources relative to the folder it runs in.
    run(["wixl", "-o", out, wxs], cwd=disc)
    files = int(subprocess.run(["msiinfo", "export", out, "File"], check=True,
                               capture_output=True, text=True).stdout.count("\n")) - 3
    # wixl ignores Compressed="no": every file would be looked for in a
    # cabinet (or flat beside the .msi). Mark them uncompressed, give the
    # medium no cabinet, and let each folder's source be the disc's own
    # layout: INSTALLDIR is the disc's root ("."), bench and tree add
    # nothing to the target (".:bench", ".:tree").
    queries = [
        "UPDATE File SET Attributes = 8704",
        "DELETE FROM Media",
        f"INSERT INTO Media (DiskId, LastSequence) VALUES (1, {files})",
        "UPDATE Directory SET DefaultDir = 'QarnBench:.' WHERE Directory = 'INSTALLDIR'",
        "UPDATE Directory SET DefaultDir = '.:bench' WHERE Directory = 'BENCHSRC'",
        "UPDATE Directory SET DefaultDir = '.:tree' WHERE Directory = 'TREESRC'",
    ]
    for query in queries:
        run(["msibuild", out, "-q", query])
    # And the package as a whole uncompressed (word count 0): with the
    # compressed bit, Wine's msi looks for each file flat beside the .msi.
    tables = os.path.join(work, "msi-tables")
    os.makedirs(tables, exist_ok=True)
    run(["msidump", "-t", "-d", tables, out])
    summary = os.path.join(tables, "_SummaryInformation.idt")
    with open(summary, encoding="utf-8") as f:
        rows = f.read().splitlines()
    rows = ["15\t0" if row.startswith("15\t") else row for row in rows]
    with open(summary, "w", encoding="utf-8") as f:
        f.write("\n".join(rows) + "\n")
    run(["msibuild", out, "-i", summary])


def version(command):
    try:
        out = subprocess.run(command, capture_output=True, text=True).stdout.strip()
        return out.splitlines()[0] if out else "?"
    except OSError:
        return "missing"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    disc, work = (os.path.abspath(a) for a in sys.argv[1:])
    os.makedirs(work, exist_ok=True)
    with open(os.path.join(disc, "bench", "stamp.json"), encoding="utf-8") as f:
        package = f.read()
    with open(__file__, "rb") as f:
        script = hashlib.sha256(f.read()).hexdigest()
    stamp = json.dumps({"package": package, "script": script})
    stamp_path = os.path.join(work, "peers-stamp.json")
    outputs = [os.path.join(disc, n) for n in ("peer-nsis-disc.exe", "peer-nsis-inside.exe",
                                               "peer.msi")]
    try:
        with open(stamp_path, encoding="utf-8") as f:
            fresh = f.read() != stamp or not all(os.path.exists(o) for o in outputs)
    except OSError:
        fresh = True
    if fresh:
        for out, inside in ((outputs[0], False), (outputs[1], True)):
            nsi = os.path.join(work, os.path.basename(out) + ".nsi")
            with open(nsi, "w", encoding="utf-8") as f:
                f.write(nsis_script(out, inside))
            run(["makensis", "-V2", f"-DDISC={disc}", nsi])
        build_msi(disc, work, outputs[2])
        with open(stamp_path, "w", encoding="utf-8") as f:
            f.write(stamp)
    print(f"makensis {version(['makensis', '-VERSION'])} (Modern UI 2, zlib); "
          f"wixl {version(['wixl', '--version'])}, msitools' msibuild; built={'yes' if fresh else 'no'}")


if __name__ == "__main__":
    main()
