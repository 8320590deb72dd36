"""python3 -m tool: builds content/ into the assets folder."""

import argparse
import sys
import time
from pathlib import Path

from . import contact, manifest, runner
from .errors import BuildError

CONTENT = Path(__file__).resolve().parent.parent


def main(argv=None):
    parser = argparse.ArgumentParser(prog="python3 -m tool", description=__doc__)
    parser.add_argument("--content", type=Path, default=CONTENT, help="the sources (content/)")
    parser.add_argument("--out", type=Path, default=Path("build/assets"), help="the assets folder")
    parser.add_argument("-j", "--jobs", type=int, default=0, help="worker processes (0: all cores)")
    parser.add_argument("--contact-sheet", type=Path, metavar="DIR", help="write review sheets")
    parser.add_argument("-q", "--quiet", action="store_true", help="print only the summary")
    args = parser.parse_args(argv)

    started = time.monotonic()
    log = (lambda line: None) if args.quiet else print
    report = runner.build(args.content, args.out, args.jobs or None, log)
    for error in report.errors:
        print(f"error: {error}", file=sys.stderr)
    if report.errors:
        return 1
    print(
        f"assets: {len(report.built)} built, {len(report.fresh)} up to date, "
        f"{len(report.removed)} removed in {time.monotonic() - started:.1f} s"
    )
    if args.contact_sheet:
        try:
            rules = manifest.load_all(args.content)
            scenes = manifest.load_scenes(args.content)
            written = contact.write(rules, args.out, args.contact_sheet, scenes)
        except BuildError as error:
            print(f"error: {error}", file=sys.stderr)
            return 1
        print(f"contact sheets: {len(written)} in {args.contact_sheet}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
