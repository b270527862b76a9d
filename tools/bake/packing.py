"""Arranges rectangles on pages."""
import math

PAGE_SIDE = 2048
PADDING = 4
# Everything lies on this grid, so that the first two mipmaps mix no sprite with another.
GRID = 4
LARGEST_SPRITE = PAGE_SIDE - 2 * PADDING


def cell_side(pixels):
    """The room that a sprite's side takes, padding included."""
    return math.ceil(pixels / GRID) * GRID + 2 * PADDING


def _lowest_spot(skyline, width, page_width):
    """The (y, x) nearest the top at which a cell can rest on the skyline, a list of steps (x, y)."""
    best = None
    for index, (x, y) in enumerate(skyline):
        if x + width > page_width:
            break
        for next_x, next_y in skyline[index + 1:]:
            if next_x >= x + width:
                break
            y = max(y, next_y)
        if best is None or y < best[0]:
            best = y, x
    return best


def _fill_page(cells, page_width):
    """Places as many of the cells as fit, at most PAGE_SIDE high: (width, height, {key: (x, y)})."""
    skyline, places = [(0, 0)], {}
    right = bottom = 0
    for key, (width, height) in cells.items():
        y, x = _lowest_spot(skyline, width, page_width) or (PAGE_SIDE, 0)
        if y + height > PAGE_SIDE:
            continue
        places[key] = x, y
        end = x + width
        level_at_end = [step for step in skyline if step[0] <= end][-1][1]
        skyline = ([step for step in skyline if step[0] < x] + [(x, y + height), (end, level_at_end)]
                   + [step for step in skyline if step[0] > end])
        right, bottom = max(right, end), max(bottom, y + height)
    return right, bottom, places


def pack(cells, widest=PAGE_SIDE):
    """Spreads {key: (width, height)} over as few and as small pages as it can, each at most `widest` across:
    [(width, height, {key: (x, y)})]."""
    cells = dict(sorted(cells.items(), key=lambda cell: (-cell[1][1], -cell[1][0])))
    pages = []
    while cells:
        page = _fill_page(cells, widest)
        if len(page[2]) == len(cells):
            trials = [_fill_page(cells, width) for width in range(128, widest, 128)] + [page]
            page = min((trial for trial in trials if len(trial[2]) == len(cells)),
                       key=lambda trial: (trial[0] * trial[1], max(trial[:2])))
        pages.append(page)
        cells = {key: size for key, size in cells.items() if key not in page[2]}
    return pages
