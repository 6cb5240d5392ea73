#!/usr/bin/env python3
"""Writes precision/csn014405_tabulky.cpp, the built-in tables of the geometric-tolerance model
(ČSN 01 4405), from the markdown document that prints them. Run once by hand when the tables
change:

    python3 precision/tools/gen_csn014405_tables.py <markdown file>

The file's section "Geometric tolerances" gives:
- the series of rounded preferred numbers R10 and, per degree table, its brackets, its start value
  and its telling rows: the value of bracket k at degree d is the member of the series k + 2(d - 1)
  places after the start value. The generator builds every cell by this rule and stops when a
  telling row differs from what the rule gives;
- the cylinder table as the roundness table at degree IT - 1, IT - 2 and IT - 3 for the levels
  A, B and C, with its printed exception;
- the three plane tables (levels A, B, C), copied as printed.

Degree tables are written in millimetres, dependent tables in micrometres; each cell is the
double nearest to its decimal text.
"""
import pathlib
import re
import sys
from decimal import Decimal

REPO = pathlib.Path(__file__).resolve().parents[2]
TARGET = REPO / "precision" / "csn014405_tabulky.cpp"
DEGREES = 16
GRADES = list(range(4, 13))  # IT4 .. IT12
LEVELS = "ABC"


def section(text):
    match = re.search(r"^# [^\n]*: Geometric tolerances\n(.*?)(?=^# )", text, re.S | re.M)
    if not match:
        sys.exit("no section 'Geometric tolerances'")
    return match.group(1)


def number(text):
    return Decimal(text.strip())


def bracket(text):
    """'10–16' as the pair (over, to)."""
    return tuple(number(x) for x in text.split("–"))


def brackets(text):
    """'0–10, 10–16, ...' as a list of (over, to) pairs, checked to follow one another from 0."""
    pairs = [bracket(p) for p in text.split(",")]
    assert pairs[0][0] == 0 and all(a[1] == b[0] for a, b in zip(pairs, pairs[1:])), text
    return pairs


def series(text):
    match = re.search(r"each decade repeats ([\d., ]+?) times a power of ten", text)
    mantissas = [number(m) for m in match.group(1).split(",")]
    assert len(mantissas) == 10 and mantissas[0] == 1

    def member(place):
        decade, i = divmod(place, 10)
        return mantissas[i].scaleb(decade)

    def place(value):
        decade = value.adjusted()
        return decade * 10 + mantissas.index(value.scaleb(-decade))

    return member, place


def degree_tables(text, member, place):
    rows = re.findall(r"^\| `(Tolerance\w+)` \| [^|]+ \| ([^|]+) \| ([\d.]+) \| ([^|]+) \|$", text, re.M)
    assert len(rows) == 4, rows
    tables, bounds = {}, {}
    for name, bracket_text, start, telling in rows:
        same = re.match(r"the \d+ brackets of `(\w+)`", bracket_text.strip())
        pairs = bounds[same.group(1)] if same else brackets(bracket_text.split(":", 1)[1])
        bounds[name] = pairs
        first = place(number(start))
        table = [[member(first + k + 2 * d) for d in range(DEGREES)] for k in range(len(pairs))]
        check_telling(name, pairs, table, telling)
        tables[name] = table
    return tables, bounds


def check_telling(name, pairs, table, telling):
    """Each telling row is a bracket with its 16 values, or its first and last value ('8 ... 8000')."""
    count = 0
    for row in telling.split(";"):
        where, values = row.split(":")
        k = pairs.index(bracket(where))
        if "..." in values:
            first, last = (number(v) for v in values.split("..."))
            got = [table[k][0], table[k][-1]]
            expected = [first, last]
        else:
            got = table[k]
            expected = [number(v) for v in values.split(",")]
        if got != expected:
            shown = [" ".join(format(v.normalize(), "f") for v in row) for row in (got, expected)]
            sys.exit(f"{name} {where.strip()}: the rule gives {shown[0]}, the table prints {shown[1]}")
        count += 1
    assert count == 2, name


def dependent_brackets(text):
    match = re.search(r"Their brackets are the 20 brackets ([\d–, ]+?); columns", text)
    return brackets(match.group(1))


def cylinder(text, roundness, roundness_bounds, pairs):
    match = re.search(r"level C, IT(\d+), sizes over (\d+) to (\d+) hold (\d+) µm", text)
    it, over, to, value = (int(x) for x in match.groups())
    tables = []
    for shift, level in enumerate(LEVELS, start=1):
        table = []
        for low, high in pairs:
            k = next(i for i, (a, b) in enumerate(roundness_bounds) if a <= low and high <= b)
            row = [roundness[k][g - shift - 1] for g in GRADES]
            if level == "C" and over <= low and high <= to:
                row[GRADES.index(it)] = Decimal(value)
            table.append(row)
        tables.append(table)
    return tables


def planes(text, pairs):
    tables = []
    for level in LEVELS:
        block = text.split(f"Level {level}:", 1)[1]
        lines = [l for l in block.strip().splitlines() if l.startswith("| ")]
        header = [c.strip() for c in lines[0].strip("|").split("|")]
        assert header == ["over–to"] + [f"IT{g}" for g in GRADES], header
        table = []
        for line in lines[1:len(pairs) + 1]:
            cells = [c.strip() for c in line.strip("|").split("|")]
            assert bracket(cells[0]) == pairs[len(table)], cells
            table.append([number(c) for c in cells[1:]])
        tables.append(table)
    return tables


def literal(value):
    text = format(value.normalize(), "f")
    return text if "." in text else text + ".0"


def bounds_array(name, comment, pairs):
    return f"// {comment}\nconst double {name}[{len(pairs)}] = {{ " + ", ".join(literal(b) for _, b in pairs) + " };"


def array2(name, comment, table, scale):
    out = [f"// {comment}", f"const double {name}[{len(table)}][{len(table[0])}] = {{"]
    out += ["    { " + ", ".join(literal(v * scale) for v in row) + " }," for row in table]
    out.append("};")
    return "\n".join(out)


def array3(name, comment, tables):
    out = [f"// {comment}", f"const double {name}[{len(tables)}][{len(tables[0])}][{len(tables[0][0])}] = {{"]
    for level, table in zip(LEVELS, tables):
        out.append(f"    {{ // level {level}")
        out += ["        { " + ", ".join(literal(v) for v in row) + " }," for row in table]
        out.append("    },")
    out.append("};")
    return "\n".join(out)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    text = section(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
    member, place = series(text)
    tables, bounds = degree_tables(text, member, place)
    pairs = dependent_brackets(text)
    cylinders = cylinder(text, tables["ToleranceKulatosti"], bounds["ToleranceKulatosti"], pairs)
    plane_tables = planes(text, pairs)
    mm = Decimal("0.001")

    parts = [
        "// Generated by precision/tools/gen_csn014405_tables.py from the ČSN 01 4405 tables; do not edit.",
        "#include \"precision/csn014405_tabulky.h\"",
        "",
        "// clang-format off",
        "",
        "namespace csn014405::tabulky {",
        "",
        bounds_array("MezePlochosti", "Upper bounds (mm) of the 16 brackets of flatness and orientation.",
                     bounds["TolerancePlochosti"]),
        "",
        bounds_array("MezeKulatosti", "Upper bounds (mm) of the 12 brackets of cylindricity and location.",
                     bounds["ToleranceKulatosti"]),
        "",
        bounds_array("MezeZavislosti", "Upper bounds (mm) of the 20 brackets of the dependent tables.", pairs),
        "",
        array2("Plochost", "ČSN 01 4405, flatness and straightness (mm) by bracket and degree 1..16.",
               tables["TolerancePlochosti"], mm),
        "",
        array2("Kulatost", "ČSN 01 4405, cylindricity, roundness, longitudinal profile (mm) by bracket and degree.",
               tables["ToleranceKulatosti"], mm),
        "",
        array2("Orientace", "ČSN 01 4405, parallelism, perpendicularity, inclination, axial run-out (mm).",
               tables["ToleranceOrientace"], mm),
        "",
        array2("Lokace", "ČSN 01 4405, radial run-out, coaxiality, symmetry, intersection of axes (mm).",
               tables["ToleranceLokace"], mm),
        "",
        array3("Valec", "ČSN 01 4405, cylindrical surfaces (µm) by level A..C, bracket and IT4..IT12.", cylinders),
        "",
        array3("Plocha", "ČSN 01 4405, flatness, straightness, parallelism of planes (µm) by level, bracket, IT4..IT12.",
               plane_tables),
        "",
        "} // namespace csn014405::tabulky",
        "",
        "// clang-format on",
        "",
    ]
    TARGET.write_text("\n".join(parts), encoding="utf-8")


if __name__ == "__main__":
    main()
