#!/usr/bin/python3
"""Rows of the method panel's "cODIGO4" button, worked out step by step.

An independent, literal rendering of the panel alignment (full score
matrix) and its four correction passes, on strings with 1-based positions
as the steps are written. Writes tests/data/alignment/panel_passes.tsv:
A, B, row A, match line, row B for 60 pairs of related DNA long enough
(70 to 140 columns) for the end correction of row B to move letters.

    /usr/bin/python3 tools/panel_passes_reference.py
"""
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "tests", "data", "alignment", "panel_passes.tsv")


def panel(a, b):
    n, m = len(a), len(b)
    S = [[0] * (n + 1) for _ in range(m + 1)]
    for i in range(m + 1):
        S[i][0] = -2 * i
    for j in range(n + 1):
        S[0][j] = -2 * j
    for i in range(1, m + 1):
        for j in range(1, n + 1):
            d = S[i - 1][j - 1] + (1 if a[j - 1] == b[i - 1] else -1)
            S[i][j] = max(S[i][j - 1] - 2, S[i - 1][j] - 2, d)
    ra, ml, rb = [], [], []
    ga = gb = 0
    i, j = m, n
    while i > 0 and j > 0:
        eq = a[j - 1] == b[i - 1]
        if S[i][j] == S[i][j - 1] - 2:
            if eq:
                ra.append(a[j - 1]); ml.append("|"); rb.append(b[i - 1]); i -= 1; j -= 1
            else:
                ra.append(a[j - 1]); ml.append(" "); rb.append("-"); gb += 1; j -= 1
        elif S[i][j] == S[i - 1][j] - 2:
            if eq:
                ra.append(a[j - 1]); ml.append("|"); rb.append(b[i - 1]); i -= 1; j -= 1
            else:
                ra.append("-"); ml.append(" "); rb.append(b[i - 1]); ga += 1; i -= 1
        else:
            ra.append(a[j - 1]); ml.append("|" if eq else "X"); rb.append(b[i - 1]); i -= 1; j -= 1
    return "".join(reversed(ra)), "".join(reversed(ml)), "".join(reversed(rb)), ga, gb


def ch(s, p):
    return s[p - 1] if 1 <= p <= len(s) else None


def move(s, frm, to, c):
    s = s[:frm - 1] + s[frm:]
    return s[:to - 1] + c + s[to - 1:]


def slide_right(g, o, ml):
    p, r = 1, 0
    while p <= len(g):
        if g[p - 1] == "-":
            r += 1; p += 1
            continue
        c, s = g[p - 1], p - r
        if r > 0 and c == ch(o, s):
            g = move(g, p, s, c); ml = move(ml, p, s, "|"); p = s + 1; r = 0
        elif r > 0:
            p = s + 1; r = 0
        else:
            p += 1
    return g, ml


def slide_left(a, b, ml):
    p, r = len(a) // 2, 0
    while p > 1:
        if a[p - 1] == "-":
            r += 1; p -= 1
            continue
        c, e = a[p - 1], p + r
        if r > 0 and c == ch(b, e):
            a = move(a, p, e, c); ml = move(ml, p, e, "|"); p = e - 1; r = 0
        elif r > 0:
            p = e - 1; r = 0
        else:
            p -= 1
    return a, ml


def pass4(a, ml, b):
    t, k = 0, len(ml)
    while k > 1 and ml[k - 1] == " ":
        t += 1; k -= 1
    while k > 1 and ml[k - 1] == "|":
        t += 1; k -= 1
    C, D, E = "J" + a, "J" + b, "|" + ml
    f, g = len(D) - t, 0
    while f > 1:
        if ch(D, f - 1) == "J" or ch(C, f + g - 2) == "J":
            break
        if ch(D, f) == "-":
            g += 1; f -= 1
            continue
        c, e = ch(D, f), f + g
        if g > 0 and c == ch(C, e) and ch(C, e - 1) is not None and ord(ch(C, e - 1)) < len(C):
            D = move(D, f, e, c); E = move(E, f, e, "|"); f = e - 1; g = 0
            continue
        if g > 0 and ch(D, f - 1) == ch(C, e - 1) and ch(C, e) is not None and ord(ch(C, e)) < len(C):
            D = move(D, f, e, c); E = move(E, f, e, "X"); f = e - 1; g = 0
            continue
        f = e - 1 if (g > 0 and c != ch(C, e)) else f - 1
        g = 0
    C, D, E = C[1:], D[1:], E[1:]
    E = list(E)
    p = 0
    while p + 1 < len(E) and E[p] == " ":
        E[p] = "-"; p += 1
    E = "".join(E)
    if E.count("X") >= 5:
        return a, ml, b
    return C, E, D


def codigo4(a, b):
    ra, ml, rb, ga, gb = panel(a, b)
    if ga:
        ra, ml = slide_right(ra, rb, ml)
    if gb:
        rb, ml = slide_right(rb, ra, ml)
    if ga:
        ra, ml = slide_left(ra, rb, ml)
    if gb:
        ra, ml, rb = pass4(ra, ml, rb)
    return ra, ml, rb


def mutate(rng, text):
    out = []
    for c in text:
        r = rng.random()
        if r < 0.05:
            continue
        out.append(rng.choice("ACGT") if r < 0.08 else c)
        if rng.random() < 0.04:
            out.append(rng.choice("ACGT"))
    return "".join(out)


def main():
    rng = random.Random(1054)
    with open(OUT, "w") as f:
        f.write("# A\tB\trow A\tmatch line\trow B after all four passes\n")
        for _ in range(60):
            a = "".join(rng.choice("ACGT") for _ in range(rng.randint(70, 140)))
            b = mutate(rng, a) or "A"
            f.write("\t".join((a, b) + codigo4(a, b)) + "\n")


if __name__ == "__main__":
    main()
