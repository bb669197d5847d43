#!/usr/bin/env python3
"""Writes the installation's meshes from their descriptions in assets/meshes/.

    python3 assets/make-meshes.py [--check] ROOT

Each description (assets/meshes/NAME.txt) becomes ROOT/Meshes/NAME.msh in the
simulator's plain-text mesh format (MSHX1). With --check nothing is written: the files
in ROOT/Meshes are compared with what would be written, and the exit code is 1 when one
differs or is missing. The description's format is explained in assets/README.md.

The frame is the simulator's: left-handed, +x right, +y up, +z forward, metres. A
triangle's front is the side from which its corners run clockwise, which in this frame
is the side its cross product (b - a) x (c - a) points to; every shape here is a closed
convex solid, so each triangle is turned to face away from its shape's inside.
"""

import math
import os
import sys

import generated_files

HERE = os.path.dirname(os.path.abspath(__file__))
DESCRIPTIONS = os.path.join(HERE, "meshes")


class DescriptionError(Exception):
    pass


# --- Vectors -------------------------------------------------------------------------


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def unit(a):
    n = length(a)
    if n == 0:
        raise DescriptionError("a direction of length 0")
    return scale(a, 1.0 / n)


def perpendiculars(axis):
    """Two unit vectors that make a frame with the unit vector `axis`."""
    helper = (0.0, 1.0, 0.0) if abs(axis[1]) < 0.9 else (1.0, 0.0, 0.0)
    u = unit(cross(helper, axis))
    v = cross(axis, u)
    return u, v


# --- Shapes --------------------------------------------------------------------------


class Group:
    """One mesh group: a closed convex solid with one material."""

    def __init__(self, label, material):
        self.label = label
        self.material = material
        self.vertices = []  # (position, normal)
        self.triangles = []

    def vertex(self, position, normal):
        self.vertices.append((position, unit(normal)))
        return len(self.vertices) - 1

    def triangle(self, i, j, k, outward):
        """Adds the triangle with its front towards `outward`."""
        a, b, c = (self.vertices[n][0] for n in (i, j, k))
        if dot(cross(sub(b, a), sub(c, a)), outward) < 0:
            j, k = k, j
        self.triangles.append((i, j, k))

    def quad(self, corners, normal):
        first = [self.vertex(p, normal) for p in corners]
        self.triangle(first[0], first[1], first[2], normal)
        self.triangle(first[0], first[2], first[3], normal)


def make_box(group, low, high):
    for axis in range(3):
        for side in (-1, 1):
            normal = [0.0, 0.0, 0.0]
            normal[axis] = float(side)
            a, b = (axis + 1) % 3, (axis + 2) % 3
            corners = []
            for ua, ub in ((0, 0), (1, 0), (1, 1), (0, 1)):
                p = [0.0, 0.0, 0.0]
                p[axis] = high[axis] if side > 0 else low[axis]
                p[a] = high[a] if ua else low[a]
                p[b] = high[b] if ub else low[b]
                corners.append(tuple(p))
            group.quad(corners, tuple(normal))


def make_frustum(group, start, end, start_radius, end_radius, sides):
    """A cylinder (equal radii) or a truncated cone from `start` to `end`, both ends
    closed; its side is smooth, its ends flat."""
    along = sub(end, start)
    height = length(along)
    axis = unit(along)
    u, v = perpendiculars(axis)
    # The side's normal leans towards the narrower end.
    lean = (start_radius - end_radius) / height
    bottom, top = [], []
    for n in range(sides):
        angle = 2.0 * math.pi * n / sides
        radial = add(scale(u, math.cos(angle)), scale(v, math.sin(angle)))
        normal = add(radial, scale(axis, lean))
        bottom.append(group.vertex(add(start, scale(radial, start_radius)), normal))
        top.append(group.vertex(add(end, scale(radial, end_radius)), normal))
    middle = add(start, scale(along, 0.5))
    for n in range(sides):
        m = (n + 1) % sides
        outward = sub(group.vertices[bottom[n]][0], middle)
        outward = sub(outward, scale(axis, dot(outward, axis)))
        group.triangle(bottom[n], bottom[m], top[m], outward)
        group.triangle(bottom[n], top[m], top[n], outward)
    for centre, radius, normal in ((start, start_radius, scale(axis, -1.0)),
                                   (end, end_radius, axis)):
        hub = group.vertex(centre, normal)
        rim = []
        for n in range(sides):
            angle = 2.0 * math.pi * n / sides
            radial = add(scale(u, math.cos(angle)), scale(v, math.sin(angle)))
            rim.append(group.vertex(add(centre, scale(radial, radius)), normal))
        for n in range(sides):
            group.triangle(hub, rim[n], rim[(n + 1) % sides], normal)


# --- The description -----------------------------------------------------------------


class Words:
    """The words of one description line after its first two, read by key."""

    def __init__(self, words, where):
        self.words = words
        self.where = where

    def numbers(self, key, count):
        if key not in self.words:
            raise DescriptionError("%s: %s is missing" % (self.where, key))
        at = self.words.index(key) + 1
        values = self.words[at:at + count]
        try:
            numbers = [float(w) for w in values]
        except ValueError:
            numbers = []
        if len(numbers) != count:
            raise DescriptionError("%s: %s needs %d numbers" % (self.where, key, count))
        return numbers

    def number(self, key, default=None):
        if key not in self.words and default is not None:
            return default
        return self.numbers(key, 1)[0]

    def word(self, key):
        if key not in self.words or self.words.index(key) + 1 >= len(self.words):
            raise DescriptionError("%s: %s is missing" % (self.where, key))
        return self.words[self.words.index(key) + 1]


class Mesh:
    def __init__(self, name):
        self.name = name
        self.fits = None
        self.materials = []  # (name, diffuse, specular, power, emissive)
        self.groups = []
        self.ports = {}
        self.airlocks = {}
        self.port_style = (0.8, 0.5, 16, None)  # radius, length, sides, material

    def material_index(self, name, where):
        for n, material in enumerate(self.materials):
            if material[0] == name:
                return n + 1
        raise DescriptionError("%s: no material %s" % (where, name))

    def group(self, label, material, where):
        if any(g.label == label for g in self.groups):
            raise DescriptionError("%s: a second part named %s" % (where, label))
        group = Group(label, self.material_index(material, where))
        self.groups.append(group)
        return group


def rgb(values):
    return tuple(values[:3])


def read_description(path):
    mesh = None
    base = os.path.basename(path)
    with open(path, encoding="ascii") as f:
        lines = f.read().splitlines()
    for number, raw in enumerate(lines, 1):
        where = "%s:%d" % (base, number)
        text = raw.split("#", 1)[0].split()
        if not text:
            continue
        kind, rest = text[0], text[1:]
        if kind == "mesh":
            if mesh or len(rest) != 1:
                raise DescriptionError("%s: one mesh NAME per file" % where)
            mesh = Mesh(rest[0])
            continue
        if mesh is None:
            raise DescriptionError("%s: the file starts with mesh NAME" % where)
        if kind == "fits":
            mesh.fits = rest[0]
            continue
        if kind == "ports":
            words = Words(rest, where)
            mesh.port_style = (words.number("radius"), words.number("length"),
                               int(words.number("sides", 16)), words.word("material"))
            continue
        if not rest:
            raise DescriptionError("%s: %s needs a name" % (where, kind))
        name, words = rest[0], Words(rest[1:], where)
        if kind == "material":
            mesh.materials.append((name, rgb(words.numbers("colour", 3)),
                                   words.number("shine", 0.0),
                                   rgb(words.numbers("glow", 3)) if "glow" in words.words
                                   else (0.0, 0.0, 0.0)))
        elif kind == "box":
            group = mesh.group(name, words.word("material"), where)
            centre = words.numbers("centre", 3)
            size = words.numbers("size", 3)
            make_box(group, tuple(c - s / 2 for c, s in zip(centre, size)),
                     tuple(c + s / 2 for c, s in zip(centre, size)))
        elif kind in ("cylinder", "cone"):
            group = mesh.group(name, words.word("material"), where)
            radii = (words.numbers("radius", 1) * 2 if kind == "cylinder"
                     else words.numbers("radii", 2))
            make_frustum(group, tuple(words.numbers("from", 3)), tuple(words.numbers("to", 3)),
                         radii[0], radii[1], int(words.number("sides", 16)))
        elif kind == "port":
            mesh.ports[name] = (tuple(words.numbers("at", 3)), unit(tuple(words.numbers("facing", 3))))
        elif kind == "airlock":
            box = words.numbers("box", 6)
            mesh.airlocks[name] = (box, words.word("door"), words.word("chamber"),
                                   words.number("wall"))
        else:
            raise DescriptionError("%s: unknown line %s" % (where, kind))
    if mesh is None:
        raise DescriptionError("%s: no mesh line" % base)
    add_ports(mesh, base)
    return mesh


def add_ports(mesh, where):
    """Each docking port a ring whose outer face is the port; each airlock a chamber
    around its box, closed by a door across the box just inside the port's ring."""
    radius, ring_length, sides, material = mesh.port_style
    for name, (at, facing) in sorted(mesh.ports.items()):
        if material is None:
            raise DescriptionError("%s: port %s before a ports line" % (where, name))
        inner = sub(at, scale(facing, ring_length))
        make_frustum(mesh.group("port" + name, material, where), inner, at, radius, radius, sides)
    for name, (box, door_material, chamber_material, wall) in sorted(mesh.airlocks.items()):
        if name not in mesh.ports:
            raise DescriptionError("%s: airlock %s has no port %s" % (where, name, name))
        at, facing = mesh.ports[name]
        axis = max(range(3), key=lambda a: abs(facing[a]))
        if abs(facing[axis]) != 1.0:
            raise DescriptionError("%s: port %s must face along x, y or z" % (where, name))
        sign = facing[axis]
        low = [box[0], box[2], box[4]]
        high = [box[1], box[3], box[5]]
        door_plane = at[axis] - sign * ring_length
        door_thickness = 0.1
        door_low, door_high = list(low), list(high)
        door_low[axis] = min(door_plane, door_plane - sign * door_thickness)
        door_high[axis] = max(door_plane, door_plane - sign * door_thickness)
        if not (low[axis] - 1e-9 <= door_low[axis] and door_high[axis] <= high[axis] + 1e-9):
            raise DescriptionError("%s: the door of airlock %s falls outside its box" % (where, name))
        make_box(mesh.group("door" + name, door_material, where), door_low, door_high)
        chamber_low = [v - wall for v in low]
        chamber_high = [v + wall for v in high]
        # Along the port's axis the chamber runs from the box's inner end to the door.
        inner_end = high[axis] if sign < 0 else low[axis]
        door_back = door_plane - sign * door_thickness
        chamber_low[axis] = min(inner_end, door_back)
        chamber_high[axis] = max(inner_end, door_back)
        make_box(mesh.group("airlock" + name, chamber_material, where), chamber_low, chamber_high)


# --- Output --------------------------------------------------------------------------


def number_text(value):
    text = "%.4f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def colour_text(colour, alpha):
    return " ".join(number_text(c) for c in colour) + " " + number_text(alpha)


def mesh_text(mesh):
    out = ["MSHX1", "GROUPS %d" % len(mesh.groups)]
    for group in mesh.groups:
        out.append("LABEL %s" % group.label)
        out.append("MATERIAL %d" % group.material)
        out.append("TEXTURE 0")
        out.append("GEOM %d %d" % (len(group.vertices), len(group.triangles)))
        for position, normal in group.vertices:
            out.append(" ".join(number_text(v) for v in position + normal))
        for triangle in group.triangles:
            out.append("%d %d %d" % triangle)
    out.append("MATERIALS %d" % len(mesh.materials))
    for material in mesh.materials:
        out.append(material[0])
    for name, diffuse, shine, glow in mesh.materials:
        out.append("MATERIAL %s" % name)
        out.append(colour_text(diffuse, 1))
        out.append(colour_text(diffuse, 1))
        if shine > 0:
            out.append(colour_text((shine, shine, shine), 1) + " 10")
        else:
            out.append(colour_text((0, 0, 0), 1))
        out.append(colour_text(glow, 1))
    out.append("TEXTURES 0")
    return "\n".join(out) + "\n"


def class_size(root, class_file):
    """The Size of a class file of the installation, or None (also when there is no such
    file, or its Size is no number)."""
    try:
        with open(os.path.join(root, class_file), encoding="latin-1") as f:
            for line in f:
                key, _, value = line.partition("=")
                if key.strip().lower() == "size" and value.split():
                    return float(value.split()[0])
    except (OSError, ValueError):
        return None
    return None


def reach(mesh):
    return max(length(p) for g in mesh.groups for p, _ in g.vertices)


def same_numbers(a, b):
    """Whether two mesh texts hold the same words, numbers equal to the last digit
    written (so that a last digit rounded the other way by another maths library
    does not count as a change)."""
    wa, wb = a.split(), b.split()
    if len(wa) != len(wb) or a.count("\n") != b.count("\n"):
        return False
    for x, y in zip(wa, wb):
        if x == y:
            continue
        try:
            if abs(float(x) - float(y)) > 2e-4:
                return False
        except ValueError:
            return False
    return True


def main(argv):
    arguments = generated_files.command_line(argv, __doc__)
    if arguments is None:
        return 2
    root, check = arguments
    failed = False
    for file_name in sorted(os.listdir(DESCRIPTIONS)):
        if not file_name.endswith(".txt"):
            continue
        try:
            mesh = read_description(os.path.join(DESCRIPTIONS, file_name))
        except DescriptionError as error:
            sys.stderr.write("make-meshes: %s\n" % error)
            return 1
        if mesh.fits:
            size = class_size(root, mesh.fits)
            if size is None or reach(mesh) > size:
                sys.stderr.write("make-meshes: %s reaches %.2f m from its centre, beyond the "
                                 "Size of %s\n" % (mesh.name, reach(mesh), mesh.fits))
                return 1
        target = os.path.join(root, "Meshes", mesh.name + ".msh")
        text = mesh_text(mesh)

        def matches(current):
            try:
                return current is not None and same_numbers(current.decode("ascii"), text)
            except UnicodeDecodeError:
                return False

        stale = ("make-meshes: %s is not what assets/meshes/%s makes; run "
                 "python3 assets/make-meshes.py %s" % (target, file_name, root))
        if not generated_files.put(target, text.encode("ascii"), check, matches, stale):
            failed = True
    return 1 if failed else 0

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
