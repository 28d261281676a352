#!/usr/bin/env python3
"""Copies a page's script or style sheet without its comments, blank lines
and indentation, which every player would download for nothing.

    strip.py IN OUT

In a script the // comments go that fill a line or follow code after one of
; , { ( and a blank (its strings must hold no such thing, and its template
strings must not span lines); in a style sheet every /* comment */.
"""
import re
import sys

source, target = sys.argv[1], sys.argv[2]
with open(source, encoding='utf-8') as f:
    text = f.read()
if source.endswith('.css'):
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
else:
    text = re.sub(r'^[ \t]*//.*\n', '', text, flags=re.M)
    text = re.sub(r'(?<=[;,{(])[ \t]+// .*$', '', text, flags=re.M)
text = re.sub(r'^[ \t]+', '', text, flags=re.M)
text = re.sub(r'\n+', '\n', text).lstrip('\n')
with open(target, 'w', encoding='utf-8') as f:
    f.write(text)
