"""Particle effects: copies every assets/particles/*.plist into the asset folder and renders the
textures they name from assets/particles/textures/pictures.tsv, through the same picture path as the
art (so textures are SVG too). A plist's `texture` is either the name of such a texture or embedded data."""

import os
import plistlib
from pathlib import Path

import pictures
from stamps import Stamps, file_state, sha256_bytes, write_atomic

TEXTURE_KEY = 'textureFileName'


def check_plist(data: bytes, textures: set):
    try:
        effect = plistlib.loads(data)
    except Exception as e:
        raise pictures.PictureError(f'not a readable plist: {e}')
    if not isinstance(effect, dict):
        raise pictures.PictureError('the plist must hold a dictionary of settings')
    texture = effect.get(TEXTURE_KEY)
    if isinstance(texture, str) and texture not in textures:
        raise pictures.PictureError(f'names texture {texture!r}, which no row of '
                                    f'particles/textures/{pictures.TABLE} makes')


def build_particles(src: Path, out: Path, jobs: int) -> list:
    src, out = Path(src).resolve(), Path(out).resolve()
    folder = src / 'particles'
    out.mkdir(parents=True, exist_ok=True)
    textures = pictures.Result()
    if (folder / 'textures' / pictures.TABLE).is_file():
        textures = pictures.build_tables([folder / 'textures'], out, src, jobs, 'particle-textures')
    made = set(textures.names())

    result = pictures.Result()
    stamps = Stamps(out / '.stamps' / 'particles.json')
    plists = sorted(folder.glob('*.plist')) if folder.is_dir() else []
    for name in stamps.names():
        if name not in {p.name for p in plists}:
            pictures.remove_made(out, name, stamps)
    for plist in plists:
        data = plist.read_bytes()
        key = sha256_bytes(data)
        entry = stamps.get(plist.name)
        try:
            check_plist(data, made)
        except pictures.PictureError as e:
            result.failed.append((os.path.relpath(plist, src), plist.name, str(e)))
            pictures.remove_made(out, plist.name, stamps)
            continue
        if entry and entry['key'] == key and entry['out'] == file_state(out / plist.name):
            result.uptodate.append(plist.name)
            continue
        write_atomic(out / plist.name, data)
        stamps.set(plist.name, {'key': key, 'out': file_state(out / plist.name)})
        result.made.append(plist.name)
    stamps.save()

    failed = []
    for label, part in (('particle textures', textures), ('particles', result)):
        try:
            part.finish(label)
        except pictures.BuildError as e:
            failed.append(str(e))
    names = sorted(made | set(result.names()))
    if failed:
        raise pictures.BuildError('; '.join(failed), names)
    return names
