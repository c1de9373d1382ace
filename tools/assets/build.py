#!/usr/bin/env python3
"""Builds the game's asset folder from assets/: pictures, sounds and particle effects, each only when
its inputs changed, in parallel, then writes OUT/manifest.txt (every name made) and checks it against
assets/names.txt (every name the game asks for). Run with --help for the options."""

import argparse
import importlib
import os
import sys
import traceback
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import manifest  # noqa: E402
import pictures  # noqa: E402

KINDS = ('pictures', 'sounds', 'particles')


def builder(kind):
    """The function that builds one kind, or None where nobody has written it yet. Each takes
    (src, out, jobs), returns the names it made (or all it holds: up-to-date ones are remembered from
    earlier builds anyway) and raises on failure (BuildError carries the names it did make)."""
    if kind == 'pictures':
        return pictures.build_pictures
    module = {'sounds': 'sound', 'particles': 'particles'}[kind]
    if not (HERE / f'{module}.py').is_file():
        return None
    return getattr(importlib.import_module(module), f'build_{kind}')


def build_kind(src: Path, out: Path, jobs: int, kind):
    """Builds one kind and records what it holds; returns the failure to report, or None."""
    before = [n for n in manifest.load_kind(out, kind) if (out / n).is_file()]
    make = builder(kind)
    if make is None:
        print(f'{kind}: skipped (tools/assets/{"sound" if kind == "sounds" else kind}.py is not there yet)')
        manifest.save_kind(out, kind, [])
        return None
    failure = None
    try:
        names = make(src, out, jobs)
    except pictures.BuildError as e:
        names = e.names
        failure = str(e)
    except Exception as e:
        traceback.print_exc()
        names = list(getattr(e, 'names', []))  # what the builder made before it stopped
        failure = f'{kind}: the builder stopped'
    # A builder removes what it no longer makes, so what is still there from before is still its own.
    held = set(names) | set(before)
    if kind == 'sounds':
        print(f'sounds: {len(names)} made, {len(held)} in all')
    manifest.save_kind(out, kind, held)
    return failure


def build(src: Path, out: Path, jobs: int, kinds) -> int:
    out.mkdir(parents=True, exist_ok=True)
    # The kinds share no files, so they build side by side: the sounds and effects fill the cores the
    # pictures leave idle while their last large ones finish.
    with ThreadPoolExecutor(max_workers=len(kinds)) as pool:
        failed = [f for f in pool.map(lambda kind: build_kind(src, out, jobs, kind), kinds) if f]
    # Each picture builder wrote the bounds table when it finished, perhaps before another had saved
    # its measures: written once more, it holds every picture's.
    pictures.write_bounds_table(out)

    by_kind = {kind: {n for n in manifest.load_kind(out, kind) if (out / n).is_file()} for kind in KINDS}
    every = set().union(*by_kind.values())
    for i, a in enumerate(KINDS):
        for b in KINDS[i + 1:]:
            for name in sorted(by_kind[a] & by_kind[b]):
                failed.append(f'{name!r} is made by both {a} and {b}')
    manifest.write_manifest(out, every)

    names_txt = src / 'names.txt'
    if names_txt.is_file():
        wanted = manifest.wanted_names(names_txt)
        extra = sorted(every - wanted)
        if extra:
            shown = ', '.join(extra[:12]) + (', ...' if len(extra) > 12 else '')
            print(f'warning: {len(extra)} made names are not in {names_txt.name}: {shown}')
        print(f'assets: {len(every & wanted)} of {len(wanted)} wanted names made '
              f'({len(wanted - every)} missing; --report tells which)')
    else:
        print(f'assets: {len(every)} names made; no {names_txt} to check them against')

    if failed:
        print('asset build FAILED: ' + '; '.join(failed), file=sys.stderr)
        return 1
    return 0


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description='Builds the game\'s asset folder from assets/.')
    parser.add_argument('--src', type=Path, default=HERE.parent.parent / 'assets',
                        help='asset sources (default: the repository\'s assets/)')
    parser.add_argument('--out', type=Path, required=True, help='the asset folder to fill')
    parser.add_argument('-j', '--jobs', type=int, default=os.cpu_count() or 1)
    parser.add_argument('--only', choices=KINDS, help='build one kind only')
    parser.add_argument('--report', action='store_true',
                        help='print how many wanted names are made and missing per section of names.txt')
    parser.add_argument('--missing', metavar='SECTION', help='list the missing names of one section')
    args = parser.parse_args(argv)
    src, out = args.src.resolve(), args.out.resolve()

    if args.report or args.missing is not None:
        if not (src / 'names.txt').is_file():
            sys.exit(f'no {src / "names.txt"}')
        return manifest.report(src / 'names.txt', out, args.missing)
    if not src.is_dir():
        sys.exit(f'no asset sources at {src}')
    try:
        return build(src, out, args.jobs, [args.only] if args.only else KINDS)
    except pictures.BuildError as e:  # the tools themselves are missing
        print(f'asset build FAILED: {e}', file=sys.stderr)
        return 1


if __name__ == '__main__':
    sys.exit(main())
