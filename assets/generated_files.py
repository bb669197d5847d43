"""What the asset generators share: their command line, and writing a generated file or,
with --check, comparing the committed one with it.

    make-X.py [--check] ROOT
"""

import os
import sys


def command_line(argv, doc):
    """The installation root and whether to check only; None (after the usage line) when
    the arguments are not one existing folder with an optional --check. -h or --help
    prints the whole description and ends the program with 0."""
    if "-h" in argv or "--help" in argv:
        sys.stdout.write(doc.strip() + "\n")
        sys.exit(0)
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    usage = doc.split("\n\n")[1].strip()
    if len(rest) != 1 or rest[0].startswith("-"):
        sys.stderr.write(usage + "\n")
        return None
    if not os.path.isdir(rest[0]):
        sys.stderr.write("%s is no folder: name an installation, e.g. demo\n%s\n" % (rest[0], usage))
        return None
    return rest[0], check


def put(target, data, check, matches, stale_message):
    """Writes data (bytes) to target; with check, writes nothing and answers whether the
    file there matches (matches(current) gets its bytes, or None when it cannot be read),
    after printing stale_message when it does not."""
    if not check:
        with open(target, "wb") as f:
            f.write(data)
        return True
    try:
        with open(target, "rb") as f:
            current = f.read()
    except OSError:
        current = None
    if matches(current):
        return True
    sys.stderr.write(stale_message + "\n")
    return False
