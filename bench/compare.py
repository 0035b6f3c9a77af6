#!/usr/bin/env python3
"""Two runs of the benchmarks side by side (from --benchmark_out JSON): before and after a
change, each figure's us and its ratio to its floor in both, and after/before. A figure no
more than 1.2 times what it was is within the target; the ratio to the floor, measured in
the same run as the figure, is the steadier of the two on a busy machine."""
import json
import sys

import table


def figures(path):
    rows = json.load(open(path))["benchmarks"]
    if any(b.get("run_type") == "aggregate" for b in rows):
        rows = [b for b in rows if b.get("aggregate_name") == "median"]
    return {b["run_name"] if "run_name" in b else b["name"]: b for b in rows
            if not b["name"].startswith("RenderSession") and not b.get("error_occurred")}


def main():
    before, after = figures(sys.argv[1]), figures(sys.argv[2])
    print("| figure | us before | us after | after/before | floor ratio before | floor ratio after "
          "| floor ratio after/before |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    for name, b in after.items():
        a = before.get(name)
        if a is None or a.get("us", 0) <= 0:
            continue
        fa, fb = a.get("ratio", 0), b.get("ratio", 0)
        steady = f"{fb / fa:.2f}" if fa > 0 and a.get("floor_us", 0) >= 0.5 else ""
        print(f"| {table.figure(b)} | {a['us']:.1f} | {b['us']:.1f} | {b['us'] / a['us']:.2f} | "
              f"{fa:.2f} | {fb:.2f} | {steady} |")


if __name__ == "__main__":
    main()
