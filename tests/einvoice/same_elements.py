"""Compares a document with the one that the records wrote back from it, element by element.

    same_elements.py ORIGINAL WRITTEN [ELEMENT...]

Elements are matched by their local name, as the records read them; the schemas judge the namespaces. Of the
original, the written document may lack its signatures, the attribute schemaLocation, a number that is 0, and the
ELEMENTs named, which no record holds; it may add a 0 that the schemas require. A number may be written in
another form of the same value. Prints every other difference and exits with 1 when there is one.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree
from decimal import Decimal

NUMBER = re.compile(r"-?\d+(\.\d+)?")


def local(name):
    return name.rsplit("}", 1)[-1]


def attributes(element):
    return {local(name): value for name, value in element.attrib.items() if local(name) != "schemaLocation"}


def same_text(original, written):
    original, written = original or "", written or ""
    if NUMBER.fullmatch(original) and NUMBER.fullmatch(written):
        return Decimal(original) == Decimal(written)
    return original == written


def is_zero(element):
    text = (element.text or "").strip()
    return len(element) == 0 and NUMBER.fullmatch(text) is not None and Decimal(text) == 0


def may_be_left_out(element, unheld):
    return local(element.tag) == "Signature" or local(element.tag) in unheld or is_zero(element)


def compare(original, written, path, unheld, differences):
    path = f"{path}/{local(original.tag)}"
    if attributes(original) != attributes(written):
        differences.append(f"{path}: attributes {attributes(original)} became {attributes(written)}")
    if len(original) == 0 and len(written) == 0:
        if not same_text(original.text, written.text):
            differences.append(f"{path}: {original.text!r} became {written.text!r}")
        return

    written_children = list(written)
    next_written = 0

    def next_is(name):
        return next_written < len(written_children) and local(written_children[next_written].tag) == name

    for child in original:
        while next_written < len(written_children) and not next_is(local(child.tag)) and \
                is_zero(written_children[next_written]):
            next_written += 1
        if next_is(local(child.tag)):
            compare(child, written_children[next_written], path, unheld, differences)
            next_written += 1
        elif not may_be_left_out(child, unheld):
            differences.append(f"{path}: {local(child.tag)} is missing")
    for child in written_children[next_written:]:
        if not is_zero(child):
            differences.append(f"{path}: {local(child.tag)} was added")


def main(original_file, written_file, *unheld):
    original = ElementTree.parse(original_file).getroot()
    written = ElementTree.parse(written_file).getroot()
    differences = []
    if local(original.tag) != local(written.tag):
        differences.append(f"{local(original.tag)} was written as {local(written.tag)}")
    else:
        compare(original, written, "", set(unheld), differences)
    print("\n".join(differences))
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
