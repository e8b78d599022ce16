#!/usr/bin/env python3
"""Makes the pages of the program's help and its Qt Help project (help.qhp), from which
qhelpgenerator makes help.qch.

The hand-written pages of the source folder (index.html, the start page, and the others it
links) are copied. Every line of topics.tsv becomes a page of its own: section, title, the
keys that lead to the page and what the window is for, separated by TABs. A key is a
context number (the help context of a window, "context-<number>" in the help file) or a
class name (a window or dialog class, "class-<name>"); several are separated by blanks.
Lines starting with '#' are comments.

Usage: make_help_project.py <source folder> <output folder>
"""

import html
import os
import re
import shutil
import sys

NAMESPACE = "terminal-designer.help"
FOLDER = "doc"
# The sections of the contents, in order, with the page that lists each.
SECTIONS = [("Windows", "list-windows.html"), ("Dialogs", "list-dialogs.html"),
            ("Component host", "list-component-host.html")]

PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>{title}</title></head>
<body>
<h1>{title}</h1>
{body}
<p><a href="{section_page}">{section}</a> &middot; <a href="index.html">Contents</a></p>
</body></html>
"""


def fail(message):
    sys.exit("make_help_project.py: " + message)


def read_topics(path):
    topics = []
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 4 or not all(field.strip() for field in fields):
                fail(f"{path}:{number}: four TAB-separated fields expected")
            section, title, keys, text = (field.strip() for field in fields)
            if section not in dict(SECTIONS):
                fail(f"{path}:{number}: unknown section {section!r}")
            ids = []
            for key in keys.split():
                ids.append(("context-" + key) if key.isdigit() else ("class-" + key))
            topics.append({"section": section, "title": title, "ids": ids, "text": text})
    return topics


def page_name(title, taken):
    name = re.sub(r"[^a-z0-9]+", "-", title.lower()).strip("-") + ".html"
    if name in taken:
        fail(f"two pages named {name}")
    taken.add(name)
    return name


def main():
    if len(sys.argv) != 3:
        fail("usage: make_help_project.py <source folder> <output folder>")
    source, output = sys.argv[1], sys.argv[2]
    os.makedirs(output, exist_ok=True)
    taken = set()
    for name in sorted(os.listdir(source)):
        if name.endswith(".html"):
            shutil.copyfile(os.path.join(source, name), os.path.join(output, name))
            taken.add(name)

    taken.update(page for _, page in SECTIONS)
    topics = read_topics(os.path.join(source, "topics.tsv"))
    seen_ids = set()
    for topic in topics:
        topic["page"] = page_name(topic["title"], taken)
        for key in topic["ids"]:
            if key in seen_ids:
                fail(f"{key} leads to two pages")
            seen_ids.add(key)
        section_page = dict(SECTIONS)[topic["section"]]
        body = "".join(f"<p>{html.escape(part.strip())}</p>\n" for part in topic["text"].split("\\n"))
        with open(os.path.join(output, topic["page"]), "w", encoding="utf-8") as out:
            out.write(PAGE.format(title=html.escape(topic["title"]), body=body, section=topic["section"],
                                  section_page=section_page))

    toc = []
    for section, section_page in SECTIONS:
        members = sorted((t for t in topics if t["section"] == section), key=lambda t: t["title"].lower())
        items = "".join(f'<li><a href="{t["page"]}">{html.escape(t["title"])}</a></li>\n' for t in members)
        with open(os.path.join(output, section_page), "w", encoding="utf-8") as out:
            out.write(PAGE.format(title=section, body=f"<ul>\n{items}</ul>", section="Contents",
                                  section_page="index.html"))
        entries = "".join(f'      <section title="{html.escape(t["title"], True)}" ref="{t["page"]}"/>\n'
                          for t in members)
        toc.append(f'     <section title="{section}" ref="{section_page}">\n{entries}     </section>\n')

    keywords = []
    for topic in topics:
        name = html.escape(topic["title"], True)
        keywords.extend(f'   <keyword name="{name}" id="{key}" ref="{topic["page"]}"/>\n' for key in topic["ids"])

    with open(os.path.join(output, "help.qhp"), "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n<QtHelpProject version="1.0">\n')
        out.write(f" <namespace>{NAMESPACE}</namespace>\n <virtualFolder>{FOLDER}</virtualFolder>\n")
        out.write(" <filterSection>\n  <toc>\n")
        out.write('   <section title="Help" ref="index.html">\n')
        out.write('    <section title="Using help" ref="using-help.html"/>\n')
        out.write("    " + "    ".join(toc))
        out.write("   </section>\n  </toc>\n  <keywords>\n")
        out.write('   <keyword name="Using help" ref="using-help.html"/>\n')
        out.write("".join(keywords))
        out.write("  </keywords>\n  <files>\n")
        for name in sorted(taken):
            out.write(f"   <file>{name}</file>\n")
        out.write("  </files>\n </filterSection>\n</QtHelpProject>\n")


if __name__ == "__main__":
    main()
