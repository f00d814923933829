"""What the catalogue tests read of a GNU gettext catalogue, read once and the same way for
each: Debian's polib parses it (continued lines, escapes, contexts, plurals, obsolete
entries), so no test carries a reader of its own.

  catalogue.py check CATALOGUE.po       names each text left untranslated or fuzzy, kept though
                                        the sources dropped it (obsolete), or whose translation's
                                        places ({file}) are not its English's; fails if any
  catalogue.py pseudo IN.po OUT.po      IN with every translation the pseudo-language's: the
                                        English bracketed and a third longer ("[Open~~]")
  catalogue.py wide IN.po OUT.po        IN with every translation the wide pseudo-language's: the
                                        English in full-width letters, in full-width brackets
                                        ("【Ｏｐｅｎ】"), as wide as a script of Han is
"""
import re
import sys

import polib

PLACE = re.compile(r"\{\w+\}")
# A place of either catalogue, the core's ({file}) or the window's (%1, %L1, %n).
ANY_PLACE = re.compile(r"\{\w+\}|%L?\d|%n")


def pseudo(text):
    """The pseudo-language's form of an English text; a line end stays at its end."""
    core = text[:-1] if text.endswith("\n") else text
    return "[" + core + "~" * ((len(core) + 2) // 3) + "]" + text[len(core):]


def wide(text):
    """The wide pseudo-language's form of an English text: each printable ASCII character in its
    full-width form (U+FF01 on) and each space an ideographic one, places as they are; a line
    end stays at its end."""
    core = text[:-1] if text.endswith("\n") else text
    widened = lambda part: "".join(
        chr(ord(c) + 0xFEE0) if "!" <= c <= "~" else "\u3000" if c == " " else c for c in part)
    pieces, start = [], 0
    for place in ANY_PLACE.finditer(core):
        pieces += [widened(core[start:place.start()]), place.group()]
        start = place.end()
    return "\u3010" + "".join(pieces) + widened(core[start:]) + "\u3011" + text[len(core):]


def forms(entry):
    """Each form of an entry's translation."""
    return [text for _, text in sorted(entry.msgstr_plural.items())] if entry.msgid_plural else [entry.msgstr]


def places_differ(entry):
    """Whether a translated form holds other places than its English (a plural's form, than
    either English form: one form may serve every count)."""
    english = {frozenset(PLACE.findall(text)) for text in (entry.msgid, entry.msgid_plural) if text}
    return any(text and frozenset(PLACE.findall(text)) not in english for text in forms(entry))


def write_pseudo(source, target, form=pseudo):
    """The catalogue `source` in a pseudo-language, each text in its `form`, written to `target`."""
    catalogue = polib.pofile(source)
    for entry in catalogue:
        # A text with a context is the language's own setting (its separator of thousands), not
        # a sentence: it stays as the catalogue has it.
        if entry.obsolete or entry.msgctxt:
            continue
        if entry.msgid_plural:
            entry.msgstr_plural = {n: form(entry.msgid if n == 0 else entry.msgid_plural)
                                   for n in entry.msgstr_plural}
        else:
            entry.msgstr = form(entry.msgid)
        if "fuzzy" in entry.flags:
            entry.flags.remove("fuzzy")
    catalogue.save(target)


def check(path):
    """Each text a translator has still to see to, under what is wrong with it; empty when none."""
    catalogue = polib.pofile(path)
    live = [entry for entry in catalogue if not entry.obsolete and entry.msgid]
    return {
        "to translate": [e.msgid for e in live if not all(forms(e)) or "fuzzy" in e.flags],
        "no longer in the sources, to take out": [e.msgid for e in catalogue if e.obsolete],
        "places that differ from the English": [e.msgid for e in live if places_differ(e)],
    }


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "check":
        name = sys.argv[2].rsplit("/", 1)[-1]
        problems = {kind: texts for kind, texts in check(sys.argv[2]).items() if texts}
        for kind, texts in problems.items():
            print("%s: %s:" % (name, kind), file=sys.stderr)
            for text in texts:
                print(text.replace("\n", "\\n"), file=sys.stderr)
        sys.exit(1 if problems else 0)
    elif len(sys.argv) == 4 and sys.argv[1] == "pseudo":
        write_pseudo(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[1] == "wide":
        write_pseudo(sys.argv[2], sys.argv[3], wide)
    else:
        sys.exit(__doc__)
