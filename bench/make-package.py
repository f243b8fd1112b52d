#!/usr/bin/env python3
"""Lays out the bench package on a disc folder (drive D: of the bench prefix).

    make-package.py DISC_FOLDER [--quick]

DISC_FOLDER/bench/tree  many small files (1-16 KB) in nested folders
DISC_FOLDER/bench/big   a few large files (5-20 MB)
DISC_FOLDER/qarn.mdb    the description that installs both to [driver]\\QarnBench

The content is random bytes, so that no copy can take a shortcut through
sparse or repeated blocks. A stamp file keeps a laid-out disc from being
made again when the sizes asked for have not changed.
"""
import json
import os
import random
import sys

FULL = {"tops": 10, "mids": 10, "leaves": 5, "files_per_leaf": 40, "big_files": 40}
QUICK = {"tops": 5, "mids": 4, "leaves": 2, "files_per_leaf": 25, "big_files": 4}
FOLDER = "QarnBench"
MB = 1024 * 1024


def tree_layout(shape, rng):
    """(relative path, size) of every small file, in a fixed order."""
    files = []
    for top in range(shape["tops"]):
        for mid in range(shape["mids"]):
            for leaf in range(shape["leaves"]):
                folder = f"unit{top:02d}/lesson{mid:02d}/part{leaf}"
                for n in range(shape["files_per_leaf"]):
                    size = rng.randint(1024, 16 * 1024)
                    files.append((f"{folder}/page{n:03d}.dat", size))
    return files


def big_sizes(shape, rng):
    # Mostly near 5 MB with a tail up to 20 MB, so that the whole package
    # stays near half a gigabyte.
    return [int((5 + 15 * rng.random() ** 2.5) * MB) for _ in range(shape["big_files"])]


def write_random(path, size):
    with open(path, "wb") as out:
        remaining = size
        while remaining:
            chunk = min(remaining, 4 * MB)
            out.write(os.urandom(chunk))
            remaining -= chunk


def description(big_names):
    copy_files = [{"from_file": "[CD]/qarn.mdb", "to_file": "[driver]/[folder]/qarn.mdb"}]
    copy_files += [
        {"from_file": f"[CD]/bench/big/{name}", "to_file": f"[driver]/[folder]/big/{name}"}
        for name in big_names
    ]
    return {
        "app_caption": "效能測試 安裝精靈",
        "title": "效能測試",
        "folder": FOLDER,
        "ebook_sc": "效能測試電子書",
        "ebook_exe": "[driver]/[folder]/ebook.exe",
        "open_ebook": "",
        "font_installer": {},
        "copy_files": copy_files,
        "copy_folders": [{"from_folder": "[CD]/bench/tree", "to_folder": "[driver]/[folder]"}],
        "del_folders": [],
        "desktop_sc": [
            {"trg": "[driver]/[folder]/ebook.exe", "params": "", "shortcut_name": "效能測試.lnk"}
        ],
        "startmenu_sc": [
            {"trg": "[driver]/[folder]/ebook.exe", "params": "", "shortcut_name": "[title].lnk"}
        ],
        "required_size": "1",
        "exe_name": "",
        "exe_name_on_ui": "",
        "install_exe_name": "",
        "install_exe_name_on_ui": "",
    }


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    disc = sys.argv[1]
    quick = "--quick" in sys.argv[2:]
    shape = QUICK if quick else FULL
    rng = random.Random(8)
    files = tree_layout(shape, rng)
    bigs = big_sizes(shape, rng)
    big_names = [f"video{n:02d}.bin" for n in range(len(bigs))]

    stamp_path = os.path.join(disc, "bench", "stamp.json")
    stamp = {"shape": shape, "bytes": sum(s for _, s in files) + sum(bigs), "version": 1}
    try:
        with open(stamp_path) as existing:
            fresh = json.load(existing) != stamp
    except (OSError, ValueError):
        fresh = True

    if fresh:
        root = os.path.join(disc, "bench")
        if os.path.exists(root):
            os.system(f"rm -rf '{root}'")
        for relative, size in files:
            path = os.path.join(root, "tree", relative)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as out:
                out.write(os.urandom(size))
        os.makedirs(os.path.join(root, "big"), exist_ok=True)
        for name, size in zip(big_names, bigs):
            write_random(os.path.join(root, "big", name), size)
        with open(stamp_path, "w") as out:
            json.dump(stamp, out)

    with open(os.path.join(disc, "qarn.mdb"), "w", encoding="utf-8") as out:
        out.write("\ufeff")
        json.dump(description(big_names), out, ensure_ascii=False, indent=2)

    print(f"files={len(files) + len(bigs)} small={len(files)} big={len(bigs)} "
          f"bytes={stamp['bytes']} made={'yes' if fresh else 'no'}")


if __name__ == "__main__":
    main()
