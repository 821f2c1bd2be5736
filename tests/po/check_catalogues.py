#!/usr/bin/env python3
"""Checks the translations against the sources:
  check_catalogues.py SOURCE_DIR           the template po/quillion.pot is what
      po/update-template makes of the sources, and every po/LANG.po passes
      msgfmt --check and translates every text of it, not fuzzy, not empty,
      with the same placeholders, and names the main window's buttons and
      headings in the Help window and the messages as the main window does;
  check_catalogues.py --faults SOURCE_DIR  the check above finds each kind of
      fault in a damaged copy of a catalogue.
Prints one line per failed check and 'N passed, N failed'."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

PLACEHOLDER = re.compile(r"%(?:(\d+)\$)?[-+ #0']*\d*(?:\.\d+)?(?:hh|h|ll|l|L|z|j|t)?([diouxXeEfFgGaAcsp%])")


def unquote(lines):
    text = "".join(re.match(r'^"(.*)"$', line.strip()).group(1) for line in lines)
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def entries(path):
    """(context, msgid) -> (msgstr, fuzzy) of a po or pot file, header and
    obsolete entries left out."""
    result = {}
    with open(path, encoding="utf-8") as f:
        blocks = f.read().split("\n\n")
    for block in blocks:
        fields, current, fuzzy = {}, None, False
        for line in block.splitlines():
            if line.startswith("#,") and "fuzzy" in line:
                fuzzy = True
            if line.startswith("#"):
                continue
            m = re.match(r'^(msgctxt|msgid|msgstr) (".*")$', line)
            if m:
                current = m.group(1)
                fields[current] = [m.group(2)]
            elif line.startswith('"') and current:
                fields[current].append(line)
        if "msgid" in fields and unquote(fields["msgid"]):
            key = (unquote(fields.get("msgctxt", ['""'])), unquote(fields["msgid"]))
            result[key] = (unquote(fields.get("msgstr", ['""'])), fuzzy)
    return result


def placeholders(text):
    found, position = [], 0
    for m in PLACEHOLDER.finditer(text):
        if m.group(2) == "%":
            continue
        position += 1
        found.append((int(m.group(1)) if m.group(1) else position, m.group(2)))
    return sorted(found)


# Texts that name a control of the main window: the context that names it
# and how the text shows its label.
SAME_AS_MAIN_WINDOW = [
    ("Help window: WxStaticText23", "main window: saveBtn", lambda label: label),
    ("Help window: WxStaticText21", "main window: defaultsBtn", lambda label: label),
    ("Help window: WxStaticText19", "main window: helpBtn", lambda label: label),
    ("Help window: WxStaticText2", "main window: groupBox 1001", lambda label: label),
    ("Help window: WxStaticText6", "main window: groupBox 1004", lambda label: label),
    ("main window: groupBox 1132", "main window: groupBox 1004", lambda label: label),
    ("Help window: WxStaticText7", "main window: WxStaticText2", lambda label: "- " + label.rstrip(" \u00a0:")),
    ("Help window: WxStaticText9", "main window: WxStaticText3", lambda label: "- " + label),
    ("Help window: WxStaticText12", "main window: WxStaticText4", lambda label: "- " + label),
    ("main window: WxStaticText29", "main window: WxStaticText2", lambda label: label),
    ("main window: WxStaticText30", "main window: WxStaticText3", lambda label: label),
    ("main window: WxStaticText31", "main window: WxStaticText4", lambda label: label),
    ("restore question: caption", "main window: defaultsBtn", lambda label: label),
    ("Help window: title", "main window: helpBtn", lambda label: label + " - Quillion"),
]
# Messages that tell the user to press Restore Defaults, in capitals.
NAME_RESTORE_DEFAULTS = ["load report: header", "load: nothing readable", "save report: header",
                         "save: nothing written"]


def check_catalogue(po, template):
    failures = []
    result = subprocess.run(["msgfmt", "--check", "-o", os.devnull, po], capture_output=True, text=True)
    if result.returncode != 0:
        failures.append("msgfmt --check: " + result.stderr.strip())
    translated = entries(po)
    for key in template:
        where = "%s [%s] %r" % (os.path.basename(po), key[0], key[1])
        if key not in translated:
            failures.append(where + " is missing")
            continue
        text, fuzzy = translated[key]
        if fuzzy:
            failures.append(where + " is fuzzy")
        if not text:
            failures.append(where + " is not translated")
        elif placeholders(text) != placeholders(key[1]):
            failures.append("%s: placeholders %s, not %s" % (where, placeholders(text), placeholders(key[1])))
    for key in translated:
        if key not in template:
            failures.append("%s [%s] %r is not in the template" % (os.path.basename(po), key[0], key[1]))
    by_context = {key[0]: value[0] for key, value in translated.items()}
    for context, named, shown in SAME_AS_MAIN_WINDOW:
        if context in by_context and named in by_context and by_context[context] != shown(by_context[named]):
            failures.append("%s [%s] %r does not match the main window's %r" %
                            (os.path.basename(po), context, by_context[context], by_context[named]))
    button = by_context.get("main window: defaultsBtn", "").upper()
    for context in NAME_RESTORE_DEFAULTS:
        if button and button not in by_context.get(context, button):
            failures.append("%s [%s] does not name the button %r" % (os.path.basename(po), context, button))
    return failures


def check(source):
    """Every failure of the template and the catalogues under `source`."""
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, "quillion.pot")
        subprocess.run([os.path.join(source, "po", "update-template"), fresh], check=True)
        template = entries(fresh)
    committed = entries(os.path.join(source, "po", "quillion.pot"))
    if set(committed) != set(template):
        failures.append("po/quillion.pot is not what the sources give; run po/update-template: %s" %
                        sorted(set(committed) ^ set(template))[:3])
    pos = sorted(f for f in os.listdir(os.path.join(source, "po")) if f.endswith(".po"))
    if not pos:
        failures.append("no catalogues in po/")
    for name in pos:
        failures += check_catalogue(os.path.join(source, "po", name), template)
    return failures


def damage(po, old, new):
    with open(po, encoding="utf-8") as f:
        text = f.read()
    assert old in text, old
    with open(po, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new, 1))


def faults(source):
    """Each damage to a copy of the German catalogue, and what the check
    must say about it."""
    cases = [
        ("a text missing", 'msgctxt "main window: WxStaticText22"\nmsgid "Salute"\nmsgstr "Salutieren"\n', "",
         "[main window: WxStaticText22] 'Salute' is missing"),
        ("a text fuzzy", 'msgctxt "main window: WxStaticText22"',
         '#, fuzzy\nmsgctxt "main window: WxStaticText22"', "'Salute' is fuzzy"),
        ("a text empty", 'msgstr "Salutieren"', 'msgstr ""', "'Salute' is not translated"),
        ("a placeholder changed", 'msgstr "Version: %s"', 'msgstr "Version: %d"', "placeholders [(1, 'd')]"),
        ("a placeholder lost", 'msgstr "Version: %s"', 'msgstr "Version"', "placeholders []"),
        ("the Help window names another button", 'msgstr "Speichern!"\n\n#: dialogs/helpDlgControls',
         'msgstr "Sichern!"\n\n#: dialogs/helpDlgControls', "does not match the main window's 'Speichern!'"),
        ("a message names another button", "Es wird empfohlen, STANDARD WIEDERHERSTELLEN zu wählen",
         "Es wird empfohlen, ZURÜCKSETZEN zu wählen", "does not name the button"),
    ]
    passed = failed = 0
    for name, old, new, expected in cases:
        with tempfile.TemporaryDirectory() as tmp:
            shutil.copytree(os.path.join(source, "po"), os.path.join(tmp, "po"))
            shutil.copytree(os.path.join(source, "app"), os.path.join(tmp, "app"))
            shutil.copytree(os.path.join(source, "dialogs"), os.path.join(tmp, "dialogs"))
            shutil.copytree(os.path.join(source, "platform"), os.path.join(tmp, "platform"))
            shutil.copytree(os.path.join(source, "packaging"), os.path.join(tmp, "packaging"))
            shutil.copy(os.path.join(source, "CMakeLists.txt"), tmp)
            for po in os.listdir(os.path.join(tmp, "po")):
                if po.endswith(".po") and po != "de.po":
                    os.remove(os.path.join(tmp, "po", po))
            damage(os.path.join(tmp, "po", "de.po"), old, new)
            found = check(tmp)
        if any(expected in f for f in found):
            passed += 1
        else:
            failed += 1
            print("FAIL: %s: expected %r among %s" % (name, expected, found))
    return passed, failed


def main():
    if sys.argv[1] == "--faults":
        passed, failed = faults(sys.argv[2])
    else:
        found = check(sys.argv[1])
        for f in found:
            print("FAIL:", f)
        passed, failed = (0 if found else 1), len(found)
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
