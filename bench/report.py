#!/usr/bin/env python3
"""Prints the bench table from the samples that tools/bench.sh collected.

    report.py SAMPLES_FILE

Each line of SAMPLES_FILE is "name value" (times in ms, sizes in bytes) or
"info name text". Medians of every name; ratios against the yardsticks.
"""
import statistics
import sys
from collections import defaultdict

MIB = 1024 * 1024


def main():
    samples = defaultdict(list)
    info = {}
    with open(sys.argv[1], encoding="utf-8") as lines:
        for line in lines:
            parts = line.rstrip("\n").split(" ", 2)
            if parts[0] == "info":
                info[parts[1]] = parts[2] if len(parts) > 2 else ""
            elif len(parts) >= 2:
                samples[parts[0]].append(float(parts[1]))

    def median(name):
        values = samples.get(name)
        return statistics.median(values) if values else None

    def spread(name):
        values = samples.get(name)
        if not values:
            return ""
        return f"{min(values) / 1000:.2f}-{max(values) / 1000:.2f}"

    rows = []
    verdicts = []

    def seconds(value):
        return "-" if value is None else f"{value / 1000:.2f} s"

    def ratio(a, b):
        return None if a is None or b in (None, 0) else a / b

    def fmt_ratio(value):
        return "-" if value is None else f"{value:.2f}x"

    def verdict(name, value, limit):
        if value is None:
            verdicts.append((name, "not measured"))
            return "?"
        ok = value <= limit
        verdicts.append((name, "met" if ok else "MISSED"))
        return "met" if ok else "MISSED"

    def run_row(title, ours_name, wine_name, wine_text, calls_name, native_name, native_text,
                target_name):
        ours, wine = median(ours_name), median(wine_name)
        calls, native = median(calls_name), median(native_name)
        r = ratio(ours, wine)
        rows.append((title, seconds(ours), spread(ours_name),
                     f"{wine_text} {seconds(wine)}; same calls bare {seconds(calls)}; "
                     f"{native_text} {seconds(native)}",
                     f"{fmt_ratio(r)} {wine_text.split()[0]}; {fmt_ratio(ratio(ours, calls))} bare; "
                     f"{fmt_ratio(ratio(ours, native))} {native_text.split()[0]}",
                     f"<= 1.10x {wine_text.split()[0]}", verdict(target_name, r, 1.10)))

    run_row("1 install (click next -> finish page)", "install_ours", "install_xcopy",
            "xcopy /E /I", "install_calls", "install_cp", "cp -r", "install")
    run_row("2 removal (click remove -> finish page)", "remove_ours", "remove_rmdir",
            "rmdir /s /q", "remove_calls", "remove_rm", "rm -rf", "removal")

    ours, minimal = median("start_setup"), median("start_minimal")
    with_dlls = median("start_minimal_dlls")
    r = ratio(ours, minimal)
    yardsticks = "-" if minimal is None else f"minimal window {minimal:.0f} ms"
    ratios = fmt_ratio(r)
    if with_dlls is not None:
        yardsticks += f"; with setup.exe's DLLs {with_dlls:.0f} ms"
        ratios += f"; {fmt_ratio(ratio(ours, with_dlls))} with DLLs"
    # The yardstick is the minimal window that loads the same DLLs: what
    # Windows itself costs a program like ours.
    r_dlls = ratio(ours, with_dlls)
    rows.append(("3 start-up (process start -> welcome painted)",
                 "-" if ours is None else f"{ours:.0f} ms", spread("start_setup"),
                 yardsticks, ratios, "<= 1.50x with DLLs", verdict("start-up", r_dlls, 1.50)))
    ours_144 = median("start_setup_144")
    minimal_144 = median("start_minimal_144")
    rows.append(("3b start-up at 144 dpi (150 %)",
                 "-" if ours_144 is None else f"{ours_144:.0f} ms", spread("start_setup_144"),
                 ("-" if ours is None else f"ours at 96 dpi {ours:.0f} ms")
                 + ("" if minimal_144 is None else f"; minimal window {minimal_144:.0f} ms"),
                 f"{fmt_ratio(ratio(ours_144, ours))} ours at 96",
                 "<= 1.30x ours at 96", verdict("start-up 144 dpi", ratio(ours_144, ours), 1.30)))

    size = median("size_stripped")
    rows.append(("4a setup.exe stripped", "-" if size is None else f"{size / MIB:.2f} MiB", "",
                 "" if size is None else f"{int(size):,} bytes", "", "<= 1.00 MiB (aim 0.75)",
                 verdict("size", None if size is None else size / MIB, 1.0)))

    ws = median("ws_install")
    minimal_ws = median("ws_start_minimal")
    rows.append(("4b peak working set, large install", "-" if ws is None else f"{ws / MIB:.1f} MiB",
                 "", "-" if minimal_ws is None else f"minimal window {minimal_ws / MIB:.1f} MiB",
                 "", "<= 30 MiB", verdict("memory, install", None if ws is None else ws / MIB, 30)))
    ws_start = median("ws_start_setup")
    rows.append(("4c peak working set, start-up",
                 "-" if ws_start is None else f"{ws_start / MIB:.1f} MiB", "", "", "", "<= 28 MiB",
                 verdict("memory, start-up", None if ws_start is None else ws_start / MIB, 28)))

    # The peers: each measured between or beside runs of ours; the ratio
    # that counts is the median of the pairs' own ratios.
    def pair_ratios(ours_name, peer_name):
        ours_each, peer_each = samples.get(ours_name), samples.get(peer_name)
        if not ours_each or not peer_each or len(ours_each) != len(peer_each):
            return []
        return [a / b for a, b in zip(ours_each, peer_each) if b]

    nsis_start = pair_ratios("start_setup", "start_nsis_disc")
    if nsis_start:
        r = statistics.median(nsis_start)
        rows.append(("5a start-up against NSIS from the disc", f"{ours:.0f} ms", spread("start_setup"),
                     f"NSIS from the disc {median('start_nsis_disc'):.0f} ms",
                     f"{r:.2f}x (pairs)", "<= 1.00x", verdict("start-up against NSIS", r, 1.0)))
    nsis_install = samples.get("pair_install_nsis-disc")
    if nsis_install:
        r = statistics.median(nsis_install)
        rows.append(("5b install through the wizard against NSIS from the disc",
                     seconds(median("install_ours_peers")), spread("install_ours_peers"),
                     f"NSIS from the disc {seconds(median('install_nsis-disc'))}",
                     f"{r:.2f}x (pairs)", "<= 1.00x",
                     verdict("install against NSIS", r, 1.0)))

    headers = ("measure", "ours (median)", "range s", "yardsticks (median)", "ratio", "target",
               "")
    widths = [max(len(str(row[i])) for row in rows + [headers]) for i in range(len(headers))]
    line = "  ".join("{:<%d}" % w for w in widths)
    print()
    for key in ("package", "repetitions", "load_before", "load_after", "cpu", "wine", "setup",
                "peers"):
        if key in info:
            print(f"{key:12} {info[key]}")
    print()
    print(line.format(*headers))
    print(line.format(*("-" * w for w in widths)))
    for row in rows:
        print(line.format(*row))
    print()
    extra = [("setup.exe peak working set at start-up", "ws_start_setup"),
             ("setup.exe peak working set at start-up, 144 dpi", "ws_start_setup_144"),
             ("setup.exe peak private bytes, large install", "private_install"),
             ("setup.exe peak working set, removal", "ws_remove")]
    for text, name in extra:
        value = median(name)
        if value is not None:
            print(f"{text}: {value / MIB:.1f} MiB")
    fastest_ours, fastest_minimal = samples.get("start_setup"), samples.get("start_minimal")
    if fastest_ours and fastest_minimal:
        a, b = min(fastest_ours), min(fastest_minimal)
        print(f"start-up, fastest of {len(fastest_ours)}: {a:.0f} ms against {b:.0f} ms "
              f"({a / b:.2f}x); the medians carry the machine's load")
    # Each pair is measured back to back: the median of the pairs' own ratios
    # leaves out most of what the machine's changing speed does to both.
    ours_each, yardstick_each = samples.get("start_setup"), samples.get("start_minimal_dlls")
    if ours_each and yardstick_each and len(ours_each) == len(yardstick_each):
        pairs = [a / b for a, b in zip(ours_each, yardstick_each) if b]
        if pairs:
            print(f"start-up, median of the {len(pairs)} pairs' ratios to the minimal window with "
                  f"setup.exe's DLLs: {statistics.median(pairs):.2f}x")
    for what, calls, wine in (("install", "install_calls", "install_xcopy"),
                              ("removal", "remove_calls", "remove_rmdir")):
        a, b = median(calls), median(wine)
        if a is not None and b:
            print(f"{what}: the same Windows calls from a bare program take {a / b:.2f}x "
                  f"Wine's own command")
    if samples.get("size_peer-nsis-disc"):
        print()
        print_peers(samples, median)
    print("targets: " + ", ".join(f"{name} {state}" for name, state in verdicts))


def print_peers(samples, median):
    """The peers' table: one column per installer, ours first."""
    def mib(value):
        return "-" if value is None else f"{value / MIB:.2f} MiB"

    def kib_or_mib(value):
        if value is None:
            return "-"
        return f"{value / 1024:.0f} KiB" if value < MIB else f"{value / MIB:.1f} MiB"

    def ms(value):
        return "-" if value is None else f"{value:,.0f} ms"

    def against(ours, peer):
        return "" if ours is None or not peer else f" (ours {ours / peer:.2f}x)"

    def pairs(name):
        values = samples.get(name)
        if not values:
            return ""
        return (f" (ours {statistics.median(values):.2f}x, pairs "
                f"{min(values):.2f}-{max(values):.2f})")

    def start_pairs(peer):
        ours, theirs = samples.get("start_setup"), samples.get(peer)
        if not ours or not theirs or len(ours) != len(theirs):
            return ""
        values = [a / b for a, b in zip(ours, theirs) if b]
        return (f" (ours {statistics.median(values):.2f}x, pairs "
                f"{min(values):.2f}-{max(values):.2f})")

    size = median("size_stripped")
    ws_ours = median("ws_install")
    columns = ("", "ours", "NSIS copying from the disc (CopyFiles, as we do)",
               "NSIS with the files inside its exe (zlib)", "MSI, msiexec /qn")
    rows = [
        ("installer size", mib(size),
         kib_or_mib(median("size_peer-nsis-disc")) + against(size, median("size_peer-nsis-disc")),
         kib_or_mib(median("size_peer-nsis-inside")),
         kib_or_mib(median("size_peer")) + against(size, median("size_peer"))),
        ("start to the painted welcome page", ms(median("start_setup")),
         ms(median("start_nsis_disc")) + start_pairs("start_nsis_disc"),
         ms(median("start_nsis_inside")) + start_pairs("start_nsis_inside"),
         "no window under Wine"),
        ("install through the wizard, click to finish page", ms(median("install_ours_peers")),
         ms(median("install_nsis-disc")) + pairs("pair_install_nsis-disc"),
         ms(median("install_nsis-inside")) + pairs("pair_install_nsis-inside"), "-"),
        ("silent install, start to exit", "(no silent mode)", ms(median("silent_nsis_disc")),
         ms(median("silent_nsis_inside")), ms(median("silent_msi"))),
        ("peak working set, install", mib(ws_ours).replace(" MiB", "") + " MiB",
         mib(median("ws_install_nsis-disc")) + against(ws_ours, median("ws_install_nsis-disc")),
         mib(median("ws_install_nsis-inside")),
         mib(median("ws_silent_msi")) + against(ws_ours, median("ws_silent_msi")) + " (silent)"),
        ("peak working set, start-up", mib(median("ws_start_setup")),
         mib(median("ws_start_nsis_disc")), mib(median("ws_start_nsis_inside")), "-"),
    ]
    print("| " + " | ".join(columns) + " |")
    print("|" + "---|" * len(columns))
    for row in rows:
        print("| " + " | ".join(row) + " |")
    print()



if __name__ == "__main__":
    main()
