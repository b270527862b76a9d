"""Checks and gathers the JSON that the game reads itself: tables, texts, scenes and rigs; copies the web pages."""
from calendar_table import unroll
from files import BakeError, files_below, json_bytes, read_json, write_file, write_folder

# Folders whose files are gathered into one table rather than copied.
_GATHERED = (".d", ".calendar")


def _checked_bytes(path):
    if path.suffix == ".json":
        read_json(path)
    return path.read_bytes()


def _copies(folder):
    return {path.relative_to(folder).as_posix(): _checked_bytes(path) for path in files_below(folder)
            if not any(parent.suffix in _GATHERED for parent in path.relative_to(folder).parents)}


def _joined_table(folder):
    items = []
    for path in files_below(folder, "*.json"):
        piece = read_json(path)
        if not isinstance(piece, dict) or list(piece) != ["Items"] or not isinstance(piece["Items"], list):
            raise BakeError(f'{path}: expected {{"Items": [...]}}')
        items += piece["Items"]
    return json_bytes({"Items": items})


def _merged_texts(folder):
    items, homes = [], {}
    for path in files_below(folder, "*.json"):
        texts = read_json(path)
        if not isinstance(texts, dict):
            raise BakeError(f"{path}: expected an object of texts")
        for key, text in texts.items():
            if key in homes:
                raise BakeError(f'{path}: the key "{key}" is already in {homes[key]}')
            if not isinstance(text, str):
                raise BakeError(f'{path}: the text of "{key}" is not a string')
            homes[key] = path
            items.append({"Key": key, "String": text})
    return json_bytes({"Items": items})


def _data(content_dir):
    data_dir = content_dir / "data"
    data = _copies(data_dir)
    joined = [(folder, folder.relative_to(data_dir).with_suffix(".json").as_posix(), gather)
              for suffix, gather in ((".d", _joined_table), (".calendar", unroll))
              for folder in sorted(data_dir.rglob("*" + suffix))]
    merged = [(folder, f"LocalizationData/{folder.name}.json", _merged_texts)
              for folder in sorted(content_dir.glob("text/*"))]
    for folder, name, gather in joined + merged:
        if folder.is_dir():
            if name in data:
                raise BakeError(f"{folder}: it would replace {data_dir / name}")
            data[name] = gather(folder)
    return data


def bake(content_dir, out_dir):
    write_folder(out_dir / "Data", _data(content_dir))
    for name in ("scenes", "rigs", "pages"):
        write_folder(out_dir / name, _copies(content_dir / name))
    for path in content_dir.glob("*.json"):
        write_file(out_dir / path.name, _checked_bytes(path))
    for path in out_dir.glob("*.json"):
        if not (content_dir / path.name).exists():
            path.unlink()
