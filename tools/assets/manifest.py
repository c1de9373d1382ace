"""Manifest: the list of names a build made (OUT/manifest.txt) held against the list of names the game
asks for (assets/names.txt, in sections under '#' headings): what is made, what is missing, what is extra."""

import fnmatch
from pathlib import Path

MANIFEST = 'manifest.txt'


def read_sections(names_txt: Path):
    """[(heading, [names])] in file order. A '#' line followed by names starts a section; a '#' line
    before a blank line (the file's own comment) does not."""
    sections, heading = [], None
    lines = names_txt.read_text(encoding='utf-8').splitlines()
    for i, line in enumerate(lines):
        if line.startswith('#'):
            following = lines[i + 1] if i + 1 < len(lines) else ''
            if following.strip():
                heading = line.lstrip('#').strip()
                sections.append((heading, []))
        elif line.strip():
            if heading is None:
                heading = ''
                sections.append((heading, []))
            sections[-1][1].append(line)
    return sections


def wanted_names(names_txt: Path) -> set:
    return {name for _, names in read_sections(names_txt) for name in names}


def kind_file(out: Path, kind: str) -> Path:
    return out / '.stamps' / f'names-{kind}.txt'


def load_kind(out: Path, kind: str) -> list:
    try:
        return [n for n in kind_file(out, kind).read_text(encoding='utf-8').splitlines() if n]
    except OSError:
        return []


def save_kind(out: Path, kind: str, names):
    path = kind_file(out, kind)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(''.join(n + '\n' for n in sorted(names)), encoding='utf-8')


def write_manifest(out: Path, names):
    (out / MANIFEST).write_text(''.join(n + '\n' for n in sorted(set(names))), encoding='utf-8')


def made_names(out: Path) -> set:
    """Names in the manifest whose file is really there."""
    try:
        listed = (out / MANIFEST).read_text(encoding='utf-8').splitlines()
    except OSError:
        return set()
    return {n for n in listed if n and (out / n).is_file()}


def find_section(sections, wanted: str):
    exact = [s for s in sections if s[0] == wanted]
    if exact:
        return exact[0]
    close = [s for s in sections if wanted.lower() in s[0].lower() or fnmatch.fnmatch(s[0], wanted)]
    if len(close) == 1:
        return close[0]
    headings = '\n  '.join(s[0] for s in sections)
    raise SystemExit(f'no single section matches {wanted!r}; the sections are:\n  {headings}')


def report(names_txt: Path, out: Path, missing_section=None) -> int:
    sections = read_sections(names_txt)
    made = made_names(out)
    if missing_section is not None:
        heading, names = find_section(sections, missing_section)
        missing = [n for n in names if n not in made]
        print(f'# {heading}: {len(missing)} of {len(names)} missing')
        for name in missing:
            print(name)
        return 0
    width = max(len(h) for h, _ in sections)
    total_made = total = 0
    for heading, names in sections:
        have = sum(n in made for n in names)
        total_made, total = total_made + have, total + len(names)
        print(f'{heading:<{width}}  {have:4} made  {len(names) - have:4} missing')
    print(f'{"all":<{width}}  {total_made:4} made  {total - total_made:4} missing')
    extra = sorted(made - wanted_names(names_txt))
    if extra:
        print(f'made but not in {names_txt.name}: ' + ', '.join(extra))
    return 0
