"""What the asset generators share: their command line, and writing a generated file or,
with --check, comparing the committed one with it.

    make-X.py [--check] ROOT
"""

import sys


def command_line(argv, doc):
    """The installation root and whether to check only; None (after the usage line) when
    the arguments are not one root with an optional --check."""
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    if len(rest) != 1:
        sys.stderr.write(doc.split("\n\n")[1] + "\n")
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
