"""Stamps: what the asset build remembers about each file it made, so the next build can skip it.
One JSON file per builder in OUT/.stamps/; an entry holds the key of its inputs, the hashes of the
source files it read and the size and mtime of the file it wrote."""

import hashlib
import json
import os
import threading
from pathlib import Path


def sha256_bytes(data: bytes) -> str:
    return hashlib.sha256(data).hexdigest()


def sha256_text(*parts) -> str:
    """Hash of any JSON-able values: the key of a set of inputs."""
    return sha256_bytes(json.dumps(parts, sort_keys=True, ensure_ascii=False).encode())


class FileHashes:
    """sha256 of source files, each read once per build; None for a file that is not there."""

    def __init__(self):
        self._cache = {}

    def __call__(self, path: Path):
        path = Path(path)
        if path not in self._cache:
            try:
                self._cache[path] = sha256_bytes(path.read_bytes())
            except OSError:
                self._cache[path] = None
        return self._cache[path]


def file_state(path: Path):
    """Size and mtime of a made file, or None: a file changed or removed by hand gets made again."""
    try:
        st = path.stat()
    except OSError:
        return None
    return [st.st_size, st.st_mtime_ns]


class Stamps:
    def __init__(self, path: Path):
        self.path = path
        try:
            self.entries = json.loads(path.read_text())
        except (OSError, ValueError):
            self.entries = {}

    def get(self, name):
        return self.entries.get(name)

    def set(self, name, entry):
        self.entries[name] = entry

    def drop(self, name):
        self.entries.pop(name, None)

    def names(self):
        return list(self.entries)

    def save(self):
        self.path.parent.mkdir(parents=True, exist_ok=True)
        tmp = self.path.with_suffix('.tmp')
        tmp.write_text(json.dumps(self.entries, sort_keys=True, indent=1, ensure_ascii=False))
        os.replace(tmp, self.path)


def write_atomic(path: Path, data: bytes):
    """Write through a temporary file so a broken build never leaves half a file under the real name."""
    # the temporary name is the writer's own, so two builders writing one file never share it
    tmp = path.with_name(f'.{path.name}.{os.getpid()}.{threading.get_ident()}.tmp')
    tmp.write_bytes(data)
    os.replace(tmp, path)
