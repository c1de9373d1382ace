"""Pictures: renders every row of a pictures.tsv table to a PNG in the asset folder.
A row's source is an SVG template in the table's folder, filled from the row's args, or a Python module
there whose svg(**args) returns the SVG text; librsvg rasterises it, and the SVG and the PNG are both
checked before the PNG lands under the row's name.

The table (UTF-8, tab separated, '#' lines and blank lines ignored, no header), one picture a row:
    name <TAB> source <TAB> width <TAB> height [<TAB> args]
  name    the PNG's file name exactly as the game asks for it (case-sensitive; spaces and ' allowed)
  source  NAME.svg: a template in this folder whose {{key}}s are replaced by the args (XML-escaped);
          NAME.py: a module in this folder with def svg(**args) -> str. It runs in its own interpreter,
          in this folder, with this folder and art/common/ on its import path; every file it imports or
          opens under assets/ is remembered, and a change to any of them remakes the picture
  width, height  the canvas in pixels; the SVG must declare the same width and height itself
  args    key=value;key=value (values are strings, may be empty, cannot hold ';')
A build fails on feDropShadow, a {{key}} left over, a size that differs, a name listed twice, or an
output that is not an 8-bit RGBA or RGB PNG (librsvg writes a wholly opaque picture as RGB; the game
loads both alike).

Every picture made is measured once, as it is made: the box of its pixels that are not wholly
transparent and whether it has no transparent pixel at all. The measures of every picture in the
asset folder go to OUT/picture_bounds.tsv (its format is the game's texture cache's), so the game
draws only what shows and draws opaque pictures without blending."""

import concurrent.futures
import json
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib
from dataclasses import dataclass, field
from functools import lru_cache
from pathlib import Path
from xml.sax.saxutils import escape

import png_pixels
from stamps import FileHashes, Stamps, file_state, sha256_bytes, sha256_text, write_atomic

TABLE = 'pictures.tsv'
BOUNDS_TABLE = 'picture_bounds.tsv'
RSVG = 'rsvg-convert'
KEY_RE = re.compile(r'[A-Za-z_][A-Za-z0-9_]*\Z')
PLACEHOLDER_RE = re.compile(r'\{\{\s*(.*?)\s*\}\}')
XML_QUOTES = {'"': '&quot;', "'": '&apos;'}


class PictureError(Exception):
    """One row could not be made; the message says why."""


class BuildError(Exception):
    """A builder finished with failures. `names` are the files it did make."""

    def __init__(self, message, names=()):
        super().__init__(message)
        self.names = list(names)


@dataclass
class Row:
    table: Path
    line: int
    name: str
    source: str
    width: int
    height: int
    args: dict

    @property
    def folder(self) -> Path:
        return self.table.parent

    def where(self, root: Path) -> str:
        return f'{os.path.relpath(self.table, root)}:{self.line}'


@dataclass
class Result:
    made: list = field(default_factory=list)
    uptodate: list = field(default_factory=list)
    failed: list = field(default_factory=list)  # (where, name, message)

    def names(self):
        return sorted(self.made + self.uptodate)

    def finish(self, label: str) -> list:
        """Print what happened; return the names made, or raise BuildError if anything failed."""
        if 0 < len(self.made) <= 20:
            for name in sorted(self.made):
                print(f'  made {name}')
        for where, name, message in sorted(self.failed):
            print(f'FAILED {where} {name!r}: ' + message.replace('\n', '\n    '))
        print(f'{label}: {len(self.made)} made, {len(self.uptodate)} up to date, {len(self.failed)} failed')
        if self.failed:
            raise BuildError(f'{label}: {len(self.failed)} failed', self.names())
        return self.names()


# ---- tables -----------------------------------------------------------------------------------

def parse_args(text: str) -> dict:
    """'key=value;key=value' -> dict. Values are kept exactly (empty allowed) and may not hold ';'."""
    args = {}
    for part in text.split(';'):
        if not part.strip():
            continue
        if '=' not in part:
            raise PictureError(f'args: {part!r} is not key=value')
        key, value = part.split('=', 1)
        key = key.strip()
        if not KEY_RE.match(key):
            raise PictureError(f'args: {key!r} is not a valid key (letters, digits, _)')
        if key in args:
            raise PictureError(f'args: {key!r} given twice')
        args[key] = value
    return args


def read_table(table: Path, root: Path):
    """Rows of one table and the errors of the rows that could not be read, as (where, name, message)."""
    rows, errors = [], []
    for number, line in enumerate(table.read_text(encoding='utf-8').splitlines(), 1):
        if not line.strip() or line.lstrip().startswith('#'):
            continue
        where = f'{os.path.relpath(table, root)}:{number}'
        fields = line.split('\t')
        name = fields[0]
        try:
            if len(fields) not in (4, 5):
                raise PictureError(f'expected 4 or 5 tab-separated fields (name, source, width, height, '
                                   f'args), found {len(fields)}')
            _, source, width, height = fields[:4]
            check_name(name)
            if '/' in source or not source.endswith(('.svg', '.py')):
                raise PictureError(f'source {source!r} must be an .svg or .py file in {table.parent.name}/')
            if not (table.parent / source).is_file():
                raise PictureError(f'source {source!r} is not in {os.path.relpath(table.parent, root)}/')
            if not (width.isdigit() and height.isdigit() and int(width) > 0 and int(height) > 0):
                raise PictureError(f'width and height must be positive whole numbers, not {width!r} x {height!r}')
            args = parse_args(fields[4] if len(fields) == 5 else '')
            rows.append(Row(table, number, name, source, int(width), int(height), args))
        except PictureError as e:
            errors.append((where, name, str(e)))
    return rows, errors


def check_name(name: str):
    if not name or name != name.strip() or name.startswith('.') or '/' in name or '\\' in name:
        raise PictureError('a name must be a plain file name, without a folder, a leading dot or '
                           'surrounding spaces')
    if not name.endswith('.png'):
        raise PictureError('a picture name must end in .png')


# ---- SVG text ---------------------------------------------------------------------------------

def fill_template(text: str, args: dict) -> str:
    """Replace each {{key}} by the row's value, escaped for XML (so it fits attributes and text)."""
    return PLACEHOLDER_RE.sub(lambda m: escape(args[m.group(1)], XML_QUOTES) if m.group(1) in args
                              else m.group(0), text)


# Runs in a fresh interpreter per row, in the table's folder, so generators of different folders
# never share modules. It reports every file under the asset sources that the generator imported
# or opened: those are what the picture depends on.
GENERATOR = r'''
import importlib, json, os, sys
request = json.load(sys.stdin)
root = os.path.realpath(request["root"])
opened = set()
def note(event, args):
    if event == "open" and isinstance(args[0], (str, bytes, os.PathLike)):
        opened.add(os.path.realpath(os.fsdecode(args[0])))
sys.addaudithook(note)
sys.path[:0] = [request["folder"], request["common"]]
result = sys.stdout
sys.stdout = sys.stderr  # a stray print in a generator must not spoil the reply
svg = importlib.import_module(request["module"]).svg(**request["args"])
if not isinstance(svg, str):
    raise TypeError("svg() returned %s, not str" % type(svg).__name__)
files = opened | {os.path.realpath(m.__file__) for m in list(sys.modules.values())
                  if isinstance(getattr(m, "__file__", None), str)}
deps = sorted(os.path.relpath(f, root) for f in files
              if f.startswith(root + os.sep) and "__pycache__" not in f and os.path.isfile(f))
json.dump({"svg": svg, "deps": deps}, result)
'''


def traceback_tail(stderr: bytes) -> str:
    """The generator's own part of a traceback: without the frames of the import machinery."""
    lines = [line for line in stderr.decode(errors='replace').strip().splitlines()
             if not line.lstrip().startswith(('File "<frozen', 'File "<string>'))
             and line.strip(' ^~')]
    return '\n'.join(lines[-10:])


def run_generator(row: Row, root: Path):
    request = {'root': str(root), 'folder': str(row.folder), 'common': str(root / 'art' / 'common'),
               'module': row.source[:-3], 'args': row.args}
    env = dict(os.environ, PYTHONHASHSEED='0', PYTHONDONTWRITEBYTECODE='1')
    env.pop('PYTHONPATH', None)
    run = subprocess.run([sys.executable, '-s', '-c', GENERATOR], input=json.dumps(request).encode(),
                         capture_output=True, cwd=row.folder, env=env)
    if run.returncode:
        raise PictureError(f'{row.source} failed:\n' + traceback_tail(run.stderr))
    reply = json.loads(run.stdout)
    return reply['svg'], reply['deps']


def make_svg(row: Row, root: Path):
    """The SVG text of a row and the source files (relative to root) it came from."""
    if row.source.endswith('.py'):
        svg, deps = run_generator(row, root)
    else:
        template = row.folder / row.source
        svg = fill_template(template.read_text(encoding='utf-8'), row.args)
        deps = [os.path.relpath(template, root)]
    left = sorted(set(PLACEHOLDER_RE.findall(svg)))
    if left:
        raise PictureError('left unreplaced: ' + ', '.join('{{%s}}' % k for k in left) +
                           ' (give them in the args column)')
    return svg, deps


def local_name(tag: str) -> str:
    return tag.rsplit('}', 1)[-1]


def pixels(value):
    m = re.fullmatch(r'\s*(\d+(?:\.0*)?)\s*(px)?\s*', value or '')
    return int(float(m.group(1))) if m else None


def check_svg(svg: str, width: int, height: int):
    try:
        root = ET.fromstring(svg.encode('utf-8'))
    except ET.ParseError as e:
        raise PictureError(f'the SVG is not well-formed XML: {e}')
    if local_name(root.tag) != 'svg':
        raise PictureError(f'the root element is <{local_name(root.tag)}>, not <svg>')
    for element in root.iter():
        if isinstance(element.tag, str) and local_name(element.tag) == 'feDropShadow':
            raise PictureError('the SVG uses feDropShadow, which librsvg drops without a word: build the '
                               'shadow from feGaussianBlur, feOffset, feFlood, feComposite and feMerge')
    declared = (pixels(root.get('width')), pixels(root.get('height')))
    if declared != (width, height):
        raise PictureError(f'the SVG declares width={root.get("width")!r} height={root.get("height")!r}, '
                           f'the table wants {width} x {height} (give both in pixels on the <svg>)')


# ---- PNG --------------------------------------------------------------------------------------

PNG_SIGNATURE = b'\x89PNG\r\n\x1a\n'
COLOUR_TYPES = {0: 'grey', 2: 'RGB', 3: 'palette', 4: 'grey with alpha', 6: 'RGBA'}


def png_header(data: bytes):
    """(width, height, bit depth, colour type) of a whole, undamaged PNG; PictureError otherwise."""
    if not data.startswith(PNG_SIGNATURE):
        raise PictureError('the output is not a PNG')
    chunks, at = [], len(PNG_SIGNATURE)
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8]) if at + 8 <= len(data) else (0, b'')
        if not kind or at + 12 + length > len(data):
            raise PictureError('the PNG is cut short')
        body = data[at + 8:at + 8 + length]
        crc = data[at + 8 + length:at + 12 + length]
        if len(crc) < 4 or struct.unpack('>I', crc)[0] != zlib.crc32(kind + body):
            raise PictureError(f'the PNG chunk {kind!r} is damaged')
        chunks.append((kind, body))
        at += 12 + length
    if not chunks or chunks[0][0] != b'IHDR' or len(chunks[0][1]) != 13 or chunks[-1][0] != b'IEND':
        raise PictureError('the PNG does not start with IHDR and end with IEND')
    width, height, depth, colour = struct.unpack('>IIBB', chunks[0][1][:10])
    return width, height, depth, colour


def check_png(data: bytes, width: int, height: int):
    w, h, depth, colour = png_header(data)
    if (depth, colour) not in ((8, 6), (8, 2)):
        raise PictureError(f'the PNG is {depth}-bit {COLOUR_TYPES.get(colour, colour)}, not 8-bit RGBA or RGB')
    if (w, h) != (width, height):
        raise PictureError(f'the PNG is {w} x {h}, the table wants {width} x {height}')


def cells_text(cells) -> str:
    """The showing cells row by row as hexadecimal digits, four cells a digit, the first cell the
    highest bit, the last digit filled up with zeros."""
    bits = ''.join(str(c) for row in cells for c in row)
    bits += '0' * (-len(bits) % 4)
    return ''.join('%x' % int(bits[i:i + 4], 2) for i in range(0, len(bits), 4))


def boxes_text(boxes) -> str:
    """Boxes as 'left,top,right,bottom' joined by ';', or '-' for none."""
    return ';'.join(','.join(map(str, box)) for box in boxes) or '-'


def measure(data: bytes):
    """What the game needs to know of a checked PNG to draw only what shows:
    [width, height, left, top, right, bottom, opaque, left, top, right, bottom, cells, more]
    the box of the pixels that are not wholly transparent; 1 if none is transparent at all; the largest
    of a few boxes of wholly opaque pixels (what the picture surely hides); its showing cells
    (png_pixels.CELL a side) as cells_text, or '-' where they would save little over the first box, or
    of cells a half or a quarter that size as 'SIDE:' and their cells_text where those save much more;
    and the other opaque boxes as boxes_text. An RGB picture is opaque by its header alone."""
    width, height, _, colour = png_header(data)
    if colour == 2:
        return [width, height, 0, 0, width, height, 1, 0, 0, width, height, '-', '-']
    width, height, pixels = png_pixels.rgba(data)
    box = png_pixels.visible_box(width, height, pixels)
    opaque = int(png_pixels.all_opaque(pixels))
    cells = '-'
    if box[2] > box[0] and not opaque:
        showing = png_pixels.showing_cells(width, height, pixels)
        cell_area = sum(map(sum, showing)) * png_pixels.CELL ** 2
        if cell_area < 0.9 * (box[2] - box[0]) * (box[3] - box[1]):
            cells = cells_text(showing)
        # A sparse picture (scattered motifs) shows in far fewer cells of a half or a quarter the size.
        best = min(cell_area, (box[2] - box[0]) * (box[3] - box[1]))
        for fine, worth in ((png_pixels.CELL // 2, 0.9), (png_pixels.CELL // 4, 0.75)):
            finer = png_pixels.showing_cells(width, height, pixels, fine)
            if sum(map(sum, finer)) * fine ** 2 < worth * best:
                cells, best = f'{fine}:' + cells_text(finer), sum(map(sum, finer)) * fine ** 2
    hides = [(0, 0, width, height)] if opaque else png_pixels.opaque_boxes(width, height, pixels)
    first = hides[0] if hides else (0, 0, 0, 0)
    return [width, height, *box, opaque, *first, cells, boxes_text(hides[1:])]


def write_bounds_table(out: Path):
    """OUT/picture_bounds.tsv from the measures every picture builder remembers, for the pictures
    that are still there."""
    rows = {}
    for stamp_file in sorted((out / '.stamps').glob('*.json')):
        for name, entry in Stamps(stamp_file).entries.items():
            if isinstance(entry, dict) and 'measure' in entry and file_state(out / name) == entry.get('out'):
                rows[name] = entry['measure']
    text = ''.join(name + '\t' + '\t'.join(map(str, rows[name])) + '\n' for name in sorted(rows))
    if not (out / BOUNDS_TABLE).is_file() or (out / BOUNDS_TABLE).read_text(encoding='utf-8') != text:
        write_atomic(out / BOUNDS_TABLE, text.encode('utf-8'))


# ---- rendering --------------------------------------------------------------------------------

@lru_cache(maxsize=None)
def tool_hash() -> str:
    """Changes when this file, the pixel reader that measures pictures, or librsvg changes, which
    remakes every picture."""
    try:
        version = subprocess.run([RSVG, '--version'], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        raise BuildError(f'{RSVG} is missing: run tools/setup.sh (Debian package librsvg2-bin)')
    return sha256_text(sha256_bytes(Path(__file__).read_bytes()), sha256_bytes(Path(png_pixels.__file__).read_bytes()),
                       version.strip())


def rasterise(svg: str, width: int, height: int) -> bytes:
    # Nothing here puts a time or a path into the PNG: the same SVG gives the same bytes.
    run = subprocess.run([RSVG, '-w', str(width), '-h', str(height), '-f', 'png'],
                         input=svg.encode('utf-8'), capture_output=True)
    if run.returncode:
        raise PictureError('rsvg-convert failed: ' + run.stderr.decode(errors='replace').strip())
    return run.stdout


def make_row(row: Row, root: Path, out: Path):
    """Render one row into out; return its dependencies, the state of the written file and its measure."""
    svg = None
    failed_svg = out / '.failed' / (row.name[:-4] + '.svg')
    try:
        svg, deps = make_svg(row, root)
        check_svg(svg, row.width, row.height)
        png = rasterise(svg, row.width, row.height)
        check_png(png, row.width, row.height)
        measured = measure(png)
    except PictureError as e:
        if svg is not None:  # keep what was drawn, to look at
            failed_svg.parent.mkdir(exist_ok=True)
            failed_svg.write_text(svg, encoding='utf-8')
            raise PictureError(f'{e}\n(the SVG is kept in {failed_svg})')
        raise
    failed_svg.unlink(missing_ok=True)
    write_atomic(out / row.name, png)
    return deps, file_state(out / row.name), measured


def row_key(row: Row, tool: str, root: Path) -> str:
    return sha256_text(tool, os.path.relpath(row.folder, root), row.name, row.source, row.width,
                       row.height, row.args)


def is_fresh(entry, key: str, made: Path, root: Path, hashes: FileHashes) -> bool:
    return (entry is not None and entry['key'] == key and 'measure' in entry and entry['out'] == file_state(made)
            and all(hashes(root / dep) == digest for dep, digest in entry['deps'].items()))


def remove_made(out: Path, name: str, stamps: Stamps):
    """Delete a file this builder made earlier, unless something else has written it since."""
    entry = stamps.get(name)
    if entry and file_state(out / name) == entry['out']:
        (out / name).unlink()
    stamps.drop(name)


def build_tables(folders, out: Path, root: Path, jobs: int, stamp_name: str) -> Result:
    """Make every row of the pictures.tsv tables in folders; root is the asset source folder."""
    out.mkdir(parents=True, exist_ok=True)
    result, rows = Result(), []
    for folder in folders:
        found, errors = read_table(Path(folder) / TABLE, root)
        rows += found
        result.failed += errors

    first, twice = {}, set()
    for row in rows:
        if row.name in first:
            result.failed.append((row.where(root), row.name, f'listed twice (also {first[row.name].where(root)})'))
            twice.add(row.name)
        first.setdefault(row.name, row)
    rows = [row for row in rows if row.name not in twice]

    stamps = Stamps(out / '.stamps' / f'{stamp_name}.json')
    hashes, tool = FileHashes(), tool_hash()
    wanted = {row.name for row in rows}
    for name in stamps.names():
        if name not in wanted:
            remove_made(out, name, stamps)

    todo = []
    for row in rows:
        key = row_key(row, tool, root)
        if is_fresh(stamps.get(row.name), key, out / row.name, root, hashes):
            result.uptodate.append(row.name)
        else:
            todo.append((row, key))

    with concurrent.futures.ThreadPoolExecutor(max(1, jobs)) as pool:
        futures = {pool.submit(make_row, row, root, out): (row, key) for row, key in todo}
        for future in concurrent.futures.as_completed(futures):
            row, key = futures[future]
            try:
                deps, state, measured = future.result()
            except Exception as e:  # a failed row must not stop the others
                message = str(e) if isinstance(e, PictureError) else f'{type(e).__name__}: {e}'
                result.failed.append((row.where(root), row.name, message))
                remove_made(out, row.name, stamps)
                continue
            stamps.set(row.name, {'key': key, 'out': state, 'measure': measured,
                                  'deps': {dep: hashes(root / dep) for dep in deps}})
            result.made.append(row.name)
    stamps.save()
    write_bounds_table(out)
    return result


def build_pictures(src: Path, out: Path, jobs: int) -> list:
    """Every art group: assets/art/<group>/pictures.tsv."""
    src, out = Path(src).resolve(), Path(out).resolve()
    folders = sorted(table.parent for table in (src / 'art').glob('*/' + TABLE))
    return build_tables(folders, out, src, jobs, 'pictures').finish('pictures')


if __name__ == '__main__':
    sys.exit('run tools/assets/build.py')
