#!/usr/bin/env python3
"""Seeds for fuzz_programs with every data file at the largest size the target gives one
(255 * 8 bytes): live records of the file's length, text and small indexes in turn, so
that a short run starts on full lists instead of growing them from empty files."""
import pathlib
import re
import sys

# The target's files, in its order, with their record lengths.
FILES = [("FINT", 47), ("PINT", 64), ("GINT", 59), ("NDE", 11), ("IDE", 29), ("FDE", 11),
         ("APR", 17), ("ADE", 64), ("PDE", 12), ("GDE", 23), ("MDE", 49), ("CUSDIR", 66),
         ("MASINT", 81), ("CUST", 81), ("HEAD", 81), ("TOTEMP", 6)]
MOST = 255 * 8


def record(length, k):
    if k % 2:
        body = bytes([1 + k % 3, 0, 1 + k % 2, 0]) + b"F 2 3 "
    else:
        body = (b"%d " % k) + b"SMITH 8X10 12.50 06/14/87 "
    return b"\x09" + (body * (length // len(body) + 1))[: length - 1]


def data_file(length):
    out = b""
    k = 1
    while len(out) + 2 * length <= MOST:
        out += record(length, k)
        k += 1
    out += b"\xff" + b"LR".ljust(length - 1)
    return out


def main():
    # The seeds go to the folder named (the run's own copy of the corpus); the program and
    # screen of each come from the small seeds kept in fuzz/corpus/programs.
    out = pathlib.Path(sys.argv[1])
    corpus = pathlib.Path(__file__).resolve().parent / "corpus" / "programs"
    starts = set()
    for seed in corpus.iterdir():
        m = re.fullmatch(r"p(\d+)s(\d+)", seed.name)
        if m:
            starts.add((int(m.group(1)), int(m.group(2))))
    files = b"".join(bytes([MOST // 8]) + data_file(length) for _, length in FILES)
    for program, screen in sorted(starts):
        for flags in (0, 1):  # machine types 1 and 2
            name = out / f"full-p{program}s{screen}m{flags + 1}"
            name.write_bytes(bytes([program, screen, flags]) + files)


if __name__ == "__main__":
    main()
