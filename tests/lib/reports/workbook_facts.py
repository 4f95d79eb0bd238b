"""Prints what openpyxl finds in a workbook as "name = value" lines, for the tests to look things up in."""

import sys

import openpyxl


def fact(name, *words):
    print(name, "=", " ".join(str(word) for word in words if word not in (None, "")))


def look(cell):
    font = cell.font
    inverted = cell.fill.fgColor.rgb == "FF000000" and font.color.rgb == "FFFFFFFF"
    return [
        font.name,
        round(font.size),
        "bold" if font.bold else None,
        "italic" if font.italic else None,
        "inverted" if inverted else None,
        cell.alignment.horizontal,
        cell.border.top.style and "top:" + cell.border.top.style,
        cell.border.bottom.style and "bottom:" + cell.border.bottom.style,
        cell.number_format if cell.number_format != "General" else None,
    ]


def describe_format(book, entry):
    area = entry.pivotArea
    style = book._differential_styles[entry.dxfId]
    fields = [f"data{one.x}" if one.field > 2**31 else f"field{one.field}" for one in area.references]
    words = fields or [area.type]
    words += ["labels" if area.labelOnly else None, style.numFmt and style.numFmt.formatCode]
    words += [style.alignment and style.alignment.horizontal, style.font and style.font.color.rgb]
    return " ".join(word for word in words if word)


def describe_pivot(book, title, pivot):
    fact(f"{title} pivot", pivot.name, pivot.location.ref, pivot.cache.cacheSource.worksheetSource.name)
    fact(f"{title} autoformat", pivot.autoFormatId)
    fact(f"{title} formats", ", ".join(describe_format(book, entry) for entry in pivot.formats))
    for source, field in zip(pivot.cache.cacheFields, pivot.pivotFields):
        flags = [flag for flag in ("defaultSubtotal", "insertPageBreak", "insertBlankRow") if getattr(field, flag)]
        captions = [f"{source.sharedItems._fields[item.x].v}:{item.n}" for item in field.items if item.n]
        fact(f"{title} field {source.name}", field.name, field.axis, *flags, *captions)


book = openpyxl.load_workbook(sys.argv[1])
fact("sheets", ",".join(book.sheetnames))
names = book.defined_names
for name in names.values() if isinstance(names, dict) else names.definedName:
    fact(name.name, name.attr_text)
for sheet in book:
    fact(f"{sheet.title} frozen", sheet.freeze_panes)
    fact(f"{sheet.title} filter", sheet.auto_filter.ref)
    fact(f"{sheet.title} grouped", *(row for row, size in sheet.row_dimensions.items() if size.outlineLevel))
    fact(f"{sheet.title} hidden", *(column for column, size in sheet.column_dimensions.items() if size.hidden))
    for column, size in sheet.column_dimensions.items():
        fact(f"{sheet.title} width {column}", size.width)
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is not None:
                fact(f"{sheet.title}!{cell.coordinate}", f"{cell.data_type}:{cell.value}")
            if cell.value is not None or cell.has_style:
                fact(f"{sheet.title}!{cell.coordinate} look", *look(cell))
    for pivot in sheet._pivots:
        describe_pivot(book, sheet.title, pivot)
