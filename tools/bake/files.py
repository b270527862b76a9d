"""What every step of the bake needs: its error, strict JSON, safe writes and the cache."""
import hashlib
import json
import os
import pickle
import re
import time
from pathlib import Path

TOOL_DIR = Path(__file__).resolve().parent
DAY = 24 * 60 * 60


class BakeError(Exception):
    """A fault in the content, worded for whoever has to mend it."""


def digest(*pieces):
    return hashlib.md5(repr(pieces).encode()).hexdigest()


def files_below(folder, pattern="*"):
    """Sorted, and without the hidden files that editors leave behind."""
    return sorted(path for path in folder.rglob(pattern) if path.is_file() and not path.name.startswith("."))


_JSON_TOKEN = re.compile(r'("(?:[^"\\]|\\.)*")(\s*:)?|[{}]|NaN|Infinity')


def _first_lax_token(text):
    """The first repeated key or non-number, both of which Python's parser lets through, and what is wrong with it."""
    objects = []
    for token in _JSON_TOKEN.finditer(text):
        if token[0] == "{":
            objects.append(set())
        elif token[0] == "}":
            objects.pop()
        elif token[2]:
            key = json.loads(token[1])
            if key in objects[-1]:
                return token, f"the key {token[1]} is repeated"
            objects[-1].add(key)
        elif not token[1]:
            return token, f"{token[0]} is not a number"
    return None, None


def _unique_members(pairs):
    members = {}
    for key, value in pairs:
        if key in members:
            raise ValueError(f'the key "{key}" is given twice')
        members[key] = value
    return members


def read_json(path):
    try:
        text = path.read_text(encoding="utf-8")
        value = json.loads(text, object_pairs_hook=_unique_members)
    except UnicodeDecodeError:
        raise BakeError(f"{path}: not UTF-8") from None
    except json.JSONDecodeError as error:
        raise BakeError(f"{path}:{error.lineno}: {error.msg}") from None
    except ValueError as error:
        raise BakeError(f"{path}: {error}") from None
    token, fault = _first_lax_token(text)
    if token:
        line = text.count("\n", 0, token.start()) + 1
        raise BakeError(f"{path}:{line}: {fault}")
    return value


def json_bytes(value):
    return (json.dumps(value, ensure_ascii=False) + "\n").encode()


def write_file(path, data):
    """Replaces the file in one step, so that no reader sees half of it. An identical file is left alone."""
    if path.is_file() and path.stat().st_size == len(data) and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(path)


def write_folder(folder, contents):
    """Makes the folder hold exactly `contents`: relative path -> bytes."""
    wanted = {folder / name: data for name, data in contents.items()}
    for path in sorted(folder.rglob("*"), reverse=True):
        if not path.is_dir():
            if path not in wanted:
                path.unlink()
        elif not any(path.iterdir()):
            path.rmdir()
    for path, data in wanted.items():
        write_file(path, data)


def cache_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "purrlane-bake"


class Cache:
    """Finished work, filed under the hash of its inputs. Any number of checkouts may use it at once."""

    UNUSED_DAYS = 14

    def __init__(self, kind):
        self._folder = cache_folder() / kind

    def __contains__(self, key):
        return (self._folder / key).exists()

    def get(self, key, make):
        path = self._folder / key
        try:
            os.utime(path)
            return pickle.loads(path.read_bytes())
        except (FileNotFoundError, EOFError, pickle.UnpicklingError):
            pass
        value = make()
        write_file(path, pickle.dumps(value))
        return value

    def forget_unused(self):
        """Looks at most once a day."""
        marker = self._folder / ".swept"
        if not self._folder.is_dir() or marker.exists() and time.time() - marker.stat().st_mtime < DAY:
            return
        marker.touch()
        for path in self._folder.iterdir():
            try:
                if time.time() - path.stat().st_mtime > self.UNUSED_DAYS * DAY:
                    path.unlink()
            except FileNotFoundError:
                pass  # Another bake got there first.
