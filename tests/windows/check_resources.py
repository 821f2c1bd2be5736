#!/usr/bin/env python3
"""Checks the resources of the built quillion.exe: the icon group "A" with its
nine images, the common-controls manifest, every field of the version block
and a catalogue for each po file of the sources, where wxWidgets' resource
loader looks for it. Prints one line per failed check and 'N passed, N
failed'."""
import os
import struct
import sys

import pefile

pe = pefile.PE(sys.argv[1])
passed = failed = 0


def check(ok, what):
    global passed, failed
    if ok:
        passed += 1
    else:
        failed += 1
        print("FAIL:", what)


def entries(type_id):
    for t in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if t.id == type_id:
            return t.directory.entries
    return []


def data(entry):
    leaf = entry.directory.entries[0].data.struct
    return pe.get_data(leaf.OffsetToData, leaf.Size)


# Icon groups: "A" comes first, so the shell shows it.
groups = entries(pefile.RESOURCE_TYPE["RT_GROUP_ICON"])
names = [str(g.name) if g.name else g.id for g in groups]
check(names and names[0] == "A", "first icon group is A: %s" % names)
group = next((g for g in groups if str(g.name) == "A"), None)
if group:
    blob = data(group)
    _, _, count = struct.unpack_from("<HHH", blob)
    images = []
    for i in range(count):
        w, h, colours, _, planes, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", blob, 6 + 14 * i)
        images.append((w or 256, h or 256, bits))
    expected = [(32, 32, 4), (16, 16, 4), (48, 48, 8), (32, 32, 8), (16, 16, 8),
                (256, 256, 32), (48, 48, 32), (32, 32, 32), (16, 16, 32)]
    check(sorted(images) == sorted(expected), "icon images %s" % images)
    icons = {e.id: data(e) for e in entries(pefile.RESOURCE_TYPE["RT_ICON"])}
    big = [icons.get(struct.unpack_from("<H", blob, 6 + 14 * i + 12)[0], b"") for i in range(count)
           if images[i][0] == 256]
    check(big and big[0].startswith(b"\x89PNG"), "256 x 256 image stored as PNG")

manifest = b"".join(data(e) for e in entries(pefile.RESOURCE_TYPE["RT_MANIFEST"]))
check(b"Microsoft.Windows.Common-Controls" in manifest and b'version="6.0.0.0"' in manifest,
      "common-controls 6 manifest")
check(b'processorArchitecture="amd64"' in manifest and b'"x86"' not in manifest,
      "manifest for the executable's processor (amd64)")
check(b'version="0.1.1.151"' in manifest, "manifest version 0.1.1.151")
check(b">PerMonitorV2, PerMonitor</dpiAwareness>" in manifest and b">true/pm</dpiAware>" in manifest,
      "per-monitor DPI awareness, with the older dpiAware entry as fallback")

fixed = pe.VS_FIXEDFILEINFO[0]
check((fixed.FileVersionMS, fixed.FileVersionLS) == (0x00000001, 0x00010097), "file version 0.1.1.151")
check((fixed.ProductVersionMS, fixed.ProductVersionLS) == (0x00000001, 0x00010097), "product version 0.1.1.151")
check(fixed.FileType == 1, "file type application")

strings = {}
translations = []
for info in pe.FileInfo[0]:
    if info.Key == b"StringFileInfo":
        for table in info.StringTable:
            check(table.LangID.upper() == b"040904E4", "string table US English, code page 1252")
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    if info.Key == b"VarFileInfo":
        for var in info.Var:
            translations += [var.entry.get(b"Translation")]
check(translations == ["0x0409 0x04e4"], "translation %s" % translations)
fields = {"ProductName": "Quillion", "FileDescription": "A GUI editor for ArmA's action menu",
          "OriginalFilename": "quillion.exe", "ProductVersion": "0.1.1"}
for key, value in fields.items():
    check(strings.get(key) == value, "%s is %r, not %r" % (key, value, strings.get(key)))
check(strings.get("CompanyName", "") != "", "CompanyName names the publisher")
others = {k: v for k, v in strings.items() if k not in fields and k != "CompanyName" and v}
check(not others, "other text fields are empty: %s" % others)

# The catalogues, as resources of type MOFILE named QUILLION_<LANG>: each one
# a whole .mo file of its language; and wxWidgets' own, WXSTD_<LANG>, in
# UTF-8 as named in its header, the one character set the toolkit reads.
po_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "po")
languages = sorted(name[:-3] for name in os.listdir(po_dir) if name.endswith(".po"))
mofiles = next((t.directory.entries for t in pe.DIRECTORY_ENTRY_RESOURCE.entries
                if t.name is not None and str(t.name) == "MOFILE"), [])
catalogues = {str(e.name).lower(): data(e) for e in mofiles if e.name is not None}
expected = sorted(domain + "_" + lang.lower() for domain in ("quillion", "wxstd") for lang in languages)
check(sorted(catalogues) == expected, "catalogues %s for po/ %s" % (sorted(catalogues), languages))
for lang in languages:
    mo = catalogues.get("quillion_" + lang.lower(), b"")
    check(mo[:4] == b"\xde\x12\x04\x95" and ("Language: %s\n" % lang).encode() in mo,
          "catalogue quillion_%s is the %s .mo file" % (lang, lang))
    mo = catalogues.get("wxstd_" + lang.lower(), b"")
    check(mo[:4] == b"\xde\x12\x04\x95" and b"Content-Type: text/plain; charset=UTF-8\n" in mo
          and "Usage: %s".encode() in mo, "catalogue wxstd_%s is wxWidgets' .mo file in UTF-8" % lang)

print("%d passed, %d failed" % (passed, failed))
sys.exit(1 if failed else 0)
