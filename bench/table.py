#!/usr/bin/env python3
"""The benchmark figures as a table: figure, us, floor_us, ratio (from --benchmark_out JSON)."""
import json
import sys

SCREENS = {
    "SetUpScreen": "ZEMB01 set-up of screen {}",
}
PROGRAMS = ["ZEMB00 tutorial", "ZEMB01 set-up (screen 13)", "ZEMB02 menu (account open)",
            "ZEMB03 editor (screen 11)", "ZEMB04 form editor (screen 20)",
            "ZEMB05 reports (screen 41)", "ZEMB06 order summary (screen 36)",
            "ZEMB07 requirements (screen 26)", "ZEMB08 format analyses (screen 28)",
            "ZEMB09 requirements (screen 30)"]


def figure(b):
    name = b["run_name"] if "run_name" in b else b["name"]
    parts = name.split("/")
    base, arg = parts[0], parts[1] if len(parts) > 1 and parts[1].isdigit() else None
    label = b.get("label", "")
    if base == "StartOfProgram":
        return "start to first screen: " + PROGRAMS[int(arg)]
    if base == "SetUpScreen":
        return "ZEMB01 set-up of screen " + arg
    if base == "LoadList":
        return "ZEMB03 load: " + label
    if base == "SaveList":
        return "ZEMB03 save: " + label
    if base == "SaveListWithFolderSync":
        return "ZEMB03 save, floor with one folder sync: " + label
    if base == "SaveListWithCommitFloor":
        return "ZEMB03 save of two files, floor with the commit record: " + label
    if base == "LeaveUnchangedList":
        return "ZEMB03 ESC on an unchanged list (nothing written): " + label
    if base == "KeyInField":
        return "ZEMB03 one key in a field (us per key; floor: the run without typing): " + label
    if base == "EscOnUnchangedList":
        return "ESC on an unchanged list to the menu painted (floor: the menu painted + the escape wait): " + label
    if base == "Report":
        return label
    if base == "EveryKey":
        return "every key answered, processor us of the slowest key (its median): " + label
    if base == "TrampolineSetUpToEditor":
        return "trampoline: ZEMB01 (screen 11) hands over to ZEMB03, first screen"
    if base == "TrampolineHandOver":
        return "trampoline: 1000 hand-overs (floor: 1000 direct calls)"
    if base == "SaveProofDirectory":
        return "shared layer: write the proof directory (265)"
    if base == "LoadProofDirectory":
        return "shared layer: read the proof directory (265)"
    return name


def main():
    data = json.load(open(sys.argv[1]))
    rows = data["benchmarks"]
    # With --benchmark_repetitions, the median of each figure.
    if any(b.get("run_type") == "aggregate" for b in rows):
        rows = [b for b in rows if b.get("aggregate_name") == "median"]
    render = [b for b in rows if b["name"].startswith("RenderSession")]
    rows = [b for b in rows if not b["name"].startswith("RenderSession")]
    print("| figure | us | floor_us | ratio |")
    print("|---|---:|---:|---:|")
    for b in rows:
        if "error_occurred" in b and b["error_occurred"]:
            print(f"| {figure(b)} | error: {b.get('error_message', '')} | | |")
            continue
        us, floor, ratio = b.get("us", 0), b.get("floor_us", 0), b.get("ratio", 0)
        if b["name"].startswith("EveryKey"):
            ratio_text = (f"target under 1000 us (in the kernel {b.get('kernel_us', 0):.0f} us; "
                          f"mean key {b.get('mean_us', 0):.1f} us, "
                          f"slowest run of any key {b.get('worst_us', 0):.0f} us)")
        elif floor < 0.5:
            ratio_text = "no floor (reads no file)"
        elif ratio < 0.01:
            ratio_text = f"{ratio:.6f}"
        else:
            ratio_text = f"{ratio:.2f}"
        us_text = f"{us:.3f}" if us < 1 else f"{us:.1f}"
        print(f"| {figure(b)} | {us_text} | {floor:.1f} | {ratio_text} |")
    if render:
        # The renderer's terminal output: bytes, not time, beside the bytes of the changed cells.
        print()
        print("| renderer session | keys | bytes per key | floor bytes per key | ratio | worst show |")
        print("|---|---:|---:|---:|---:|---:|")
        for b in render:
            print(f"| {b.get('label', b['name'])} | {b.get('keys', 0):.0f} | "
                  f"{b.get('bytes_per_key', 0):.1f} | {b.get('floor_per_key', 0):.1f} | "
                  f"{b.get('ratio', 0):.2f} | {b.get('worst_show_ratio', 0):.2f} |")


if __name__ == "__main__":
    main()
