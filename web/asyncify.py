#!/usr/bin/env python3
"""The web edition's Asyncify list (web/asyncify.txt) held against the module.

Relinks the web build's objects as the build links them, with the function
names kept and ASYNCIFY_ADVISE on, and finds every function that can be on
the stack when the game waits: the imports that Asyncify's analysis says can
change the state (the sleep, the key read) and, from them, every caller, by
direct calls and by indirect calls of the same type as a function the table
holds. Binaryen's own analysis assumes that every indirect call can wait, or
with ASYNCIFY_IGNORE_INDIRECT that none can, and the game's pauses and reads
go through function pointers; matching the pointer's type finds them.

Fails, naming what differs and printing the list to put in web/asyncify.txt,
when those functions are not the list's; also when the list names one that
the module lacks (a rename) or that ASYNCIFY_ADVISE did not take.

    asyncify.py SOURCEDIR [BUILDDIR]

The web build runs it after each link of the module, on its own build
folder, so that a list that does not hold fails the build. Without BUILDDIR
it builds the web edition first (scripts/web build), as the browser test
does, and checks build/web.
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile

# Entry points the runtime exports so that JavaScript can call a function
# pointer; the page never calls the game's waits through them.
RUNTIME_ENTRIES = re.compile(r'^(legalstub\$)?dynCall_')

ESCAPE = re.compile(r'\\([0-9a-fA-F]{2})')


def unescape(name):
    """A name as the module's text spells it (\\20 for a blank) made readable."""
    return ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), name)


def listed(path):
    with open(path, encoding='utf-8') as f:
        return [line.strip() for line in f if line.strip() and not line.startswith('#')]


def linkcommand(build):
    """The build's own command that links guts.js, as ninja runs it."""
    out = subprocess.run(['ninja', '-C', build, '-t', 'commands', 'site/guts.js'], check=True,
                         capture_output=True, text=True).stdout
    line = out.strip().splitlines()[-1]
    # ": && em++ ... && :" as CMake writes it for ninja.
    line = line.removeprefix(': && ').removesuffix(' && :')
    return shlex.split(line)


def relink(build, into):
    """Links the module again with its names and Asyncify's advice; the
    module's text and the advice's lines."""
    command = linkcommand(build)
    out = command.index('-o')
    command[out + 1] = os.path.join(into, 'guts.js')
    command += ['--profiling-funcs', '-sASYNCIFY_ADVISE']
    linked = subprocess.run(command, cwd=build, capture_output=True, text=True)
    if linked.returncode != 0:
        sys.exit('the relink failed:\n' + linked.stdout + linked.stderr)
    text = subprocess.run(['wasm-dis', os.path.join(into, 'guts.wasm')], check=True,
                          capture_output=True, text=True).stdout
    return text, (linked.stdout + linked.stderr).splitlines()


TYPE = re.compile(r'^ \(type \$(\S+) \(func(.*)\)\)$')
FUNC = re.compile(r'^ \(func \$(\S+)(.*)$')
IMPORT = re.compile(r'^ \(import "[^"]*" "[^"]*" \(func \$(\S+)')
CALL = re.compile(r'\(call \$(\S+)')
INDIRECT = re.compile(r'\(call_indirect (?:\$\S+ )?\(type \$(\S+)\)')
ELEM = re.compile(r'^ \(elem ')
VALUE = r'(?:i32|i64|f32|f64|v128|externref|funcref)'


def signature(text):
    """The parameter and result types of a function's header or type."""
    def values(kind):
        found = []
        for group in re.findall(r'\(' + kind + r'((?: (?:\$\S+ )?' + VALUE + r')+)\)', text):
            found += re.findall(r'\b' + VALUE + r'\b', group)
        return tuple(found)
    return values('param'), values('result')


def callgraph(text):
    """For each function: whom it calls directly and the signatures it calls
    indirectly; and the signature of each function the table holds."""
    typedefs, signatures, calls, indirect, elements = {}, {}, {}, {}, set()
    current = None
    for line in text.splitlines():
        m = TYPE.match(line)
        if m:
            typedefs[m.group(1)] = signature(m.group(2))
            continue
        m = IMPORT.match(line)
        if m:
            calls[m.group(1)], indirect[m.group(1)] = set(), set()
            continue
        m = FUNC.match(line)
        if m:
            current = m.group(1)
            signatures[current] = signature(m.group(2))
            calls[current], indirect[current] = set(), set()
            continue
        if ELEM.match(line):
            elements.update(n.rstrip(')') for n in re.findall(r'\$(\S+)', line))
            current = None
            continue
        if current:
            calls[current].update(n.rstrip(')') for n in CALL.findall(line))
            indirect[current].update(typedefs[t] for t in INDIRECT.findall(line))
    tabled = {n: signatures[n] for n in elements if n in signatures}
    return calls, indirect, tabled


def waiting(calls, indirect, tabled, seeds):
    """Every function that can reach a seed by direct calls or by an
    indirect call whose type is that of a tabled function that can."""
    can = set(seeds)
    grew = True
    while grew:
        grew = False
        reachable = {t for n, t in tabled.items() if n in can}
        for f in calls:
            if f in can or RUNTIME_ENTRIES.match(unescape(f)):
                continue
            if calls[f] & can or indirect[f] & reachable:
                can.add(f)
                grew = True
    return can - set(seeds)


def main():
    source = sys.argv[1]
    if len(sys.argv) > 2:
        build = sys.argv[2]
    else:
        build = os.path.join(source, 'build', 'web')
        built = subprocess.run([os.path.join(source, 'scripts', 'web'), 'build'],
                               capture_output=True, text=True)
        if built.returncode != 0:
            sys.exit('the web build failed:\n' + built.stdout + built.stderr)
    # Emscripten's JavaScript tools find their modules there, as the web
    # preset has it.
    os.environ.setdefault('NODE_PATH', '/usr/share/nodejs')
    listfile = os.path.join(source, 'web', 'asyncify.txt')
    wanted = listed(listfile)
    with tempfile.TemporaryDirectory() as into:
        text, advice = relink(build, into)
    seeds = set()
    taken = set()
    for line in advice:
        m = re.match(r'\[asyncify\] (.*) is an import that can change the state$', line)
        if m:
            seeds.add(m.group(1))
        m = re.match(r"\[asyncify\] (.*)'s state is set based on the only-list to 1$", line)
        if m:
            taken.add(unescape(m.group(1)))
    if not seeds:
        sys.exit('ASYNCIFY_ADVISE named no import that can change the state')
    calls, indirect, tabled = callgraph(text)
    imports = {n for n in calls if unescape(n) in seeds}
    found = sorted(unescape(n) for n in waiting(calls, indirect, tabled, imports))

    problems = []
    for name in found:
        if name not in wanted:
            problems.append(f'missing: {name} (can be on the stack at a wait)')
    for name in wanted:
        if name not in found:
            problems.append(f'extra: {name} (never on the stack at a wait, or not in the module)')
        elif name not in taken:
            problems.append(f'not taken by ASYNCIFY_ONLY: {name}')
    print(f'waits: {", ".join(sorted(seeds))}; {len(found)} functions can be on the stack')
    if not problems:
        # The build says the count alone; the test names them too.
        if len(sys.argv) <= 2:
            for name in found:
                print('  ' + name)
        return 0
    print(f'{listfile} does not match the module:')
    for p in problems:
        print('  ' + p)
    print('Put these names in it, one a line (the optimizer\'s inlining decides which remain):')
    for name in found:
        print(name)
    return 1


if __name__ == '__main__':
    sys.exit(main())
