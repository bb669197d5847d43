"""Prints the linker name of every function that simapi/ declares without defining it.

Reads clang's JSON syntax tree of a file that includes only simapi/'s headers, compiled for
a target without runtime headers, so every declaration in it is simapi/'s own. Pure virtual
functions (the Sketchpad's, which the simulator's graphics client defines) are called
through their table, never by name, and are left out."""
import json
import sys

KINDS = {"FunctionDecl", "CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl",
         "CXXConversionDecl"}


def walk(node, out):
    if isinstance(node, dict):
        if (node.get("kind") in KINDS and not node.get("isImplicit")
                and "mangledName" in node
                and not any(c.get("kind") == "CompoundStmt" for c in node.get("inner", []))
                and not node.get("explicitlyDefaulted") and not node.get("explicitlyDeleted")
                and not node.get("pure")):
            out.add(node["mangledName"])
        for child in node.get("inner", []):
            walk(child, out)


names = set()
walk(json.load(sys.stdin), names)
print("\n".join(sorted(names)))
