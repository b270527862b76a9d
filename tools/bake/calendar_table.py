"""Unrolls the timed events of a calendar folder into the dated rows of the event table.

The folder holds `calendar.json` (the years and the weekend rule) and `events/*.json`, one template per event: the
row's fields without `ID`, start and duration, plus its `Name` and a `When`. A themed event's `When` gives a month
and a day, or an offset from Easter Sunday, and its length in days; it runs once a year. `"Weekends": true` marks a
doubling event, which the weekends between the themed ones take in the calendar's turn.
"""
import datetime

from files import BakeError, files_below, json_bytes, read_json

_DAY = datetime.timedelta(days=1)
_WEEKDAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]


def easter_sunday(year):
    """Gregorian Easter, by the anonymous computus."""
    a, b, c = year % 19, year // 100, year % 100
    d, e = b // 4, b % 4
    f = (b + 8) // 25
    g = (b - f + 1) // 3
    h = (19 * a + b - d - g + 15) % 30
    i, k = c // 4, c % 4
    leap = (32 + 2 * e + 2 * i - h - k) % 7
    m = (a + 11 * h + 22 * leap) // 451
    month = (h + leap - 7 * m + 114) // 31
    day = (h + leap - 7 * m + 114) % 31 + 1
    return datetime.datetime(year, month, day, tzinfo=datetime.timezone.utc)


def _field(source, path, name, kind):
    if name not in source or not isinstance(source[name], kind) or isinstance(source[name], bool) != (kind is bool):
        raise BakeError(f'{path}: needs "{name}" ({kind.__name__})')
    return source[name]


def _themed_window(template, path, year):
    when = template["When"]
    if "EasterOffset" in when:
        start = easter_sunday(year) + _field(when, path, "EasterOffset", int) * _DAY
    else:
        start = datetime.datetime(year, _field(when, path, "Month", int), _field(when, path, "Day", int),
                                  tzinfo=datetime.timezone.utc)
    return start, start + _field(when, path, "Days", int) * _DAY


def _row(template, row_id, start, end):
    row = {"ID": row_id}
    row.update((key, value) for key, value in template.items() if key not in ("Name", "When"))
    row["EventStartTimeProxy"] = int(start.timestamp())
    row["EventDuration"] = int((end - start).total_seconds())
    return row


def _weekends(rule, path, themed):
    """The doubling windows: each weekend of the years, cut back to stay clear of the themed windows."""
    first = datetime.datetime(rule["FirstYear"], 1, 1, tzinfo=datetime.timezone.utc)
    last = datetime.datetime(rule["LastYear"] + 1, 1, 1, tzinfo=datetime.timezone.utc)
    weekday = _WEEKDAYS.index(_field(rule, path, "WeekendStartsOn", str))
    clear = _field(rule, path, "ClearDays", int) * _DAY
    shortest = _field(rule, path, "ShortestWeekendDays", int) * _DAY
    day = first + ((weekday - first.weekday()) % 7) * _DAY
    while day < last:
        start, end = day, min(day + _field(rule, path, "WeekendDays", int) * _DAY, last)
        for themed_start, themed_end in themed:
            if themed_end + clear <= start or end <= themed_start - clear:
                continue
            # The part of the weekend before the themed event, else the part after it.
            if start < themed_start - clear:
                end = themed_start - clear
            else:
                start = max(start, themed_end + clear)
        if end - start >= shortest:
            yield start, end
        day += 7 * _DAY


def unroll(folder):
    path = folder / "calendar.json"
    rule = read_json(path)
    templates = {}
    for template_path in files_below(folder / "events", "*.json"):
        template = read_json(template_path)
        _field(template, template_path, "Name", str)
        _field(template, template_path, "When", dict)
        templates[template_path.stem] = (template, template_path)
    turns = _field(rule, path, "WeekendTurns", list)
    for turn in turns:
        if turn not in templates or not templates[turn][0]["When"].get("Weekends"):
            raise BakeError(f'{path}: "{turn}" names no weekend event of {folder / "events"}')

    rows, themed = [], []
    for year in range(_field(rule, path, "FirstYear", int), _field(rule, path, "LastYear", int) + 1):
        for template, template_path in templates.values():
            if template["When"].get("Weekends"):
                continue
            start, end = _themed_window(template, template_path, year)
            themed.append((start, end))
            rows.append(_row(template, f"{template['Name']}_{year}", start, end))
    for number, (start, end) in enumerate(_weekends(rule, path, themed)):
        template = templates[turns[number % len(turns)]][0]
        rows.append(_row(template, f"{template['Name']}_{start:%Y_%m_%d}", start, end))
    rows.sort(key=lambda row: row["EventStartTimeProxy"])
    for before, after in zip(rows, rows[1:]):
        if before["EventStartTimeProxy"] + before["EventDuration"] > after["EventStartTimeProxy"]:
            raise BakeError(f'{folder}: {before["ID"]} runs into {after["ID"]}')
    return json_bytes({"Items": rows})
