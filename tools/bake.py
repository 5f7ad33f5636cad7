#!/usr/bin/env python3
"""Bakes the authored content into the folder that the game reads.

usage: bake.py SOURCE OUTPUT

Every module in bakers/ has a function jobs(source) that yields Job objects. A file that no job takes as an input is
copied as it is. A job's results are cached under a hash of its inputs and of the bakers' own code.
"""
import concurrent.futures
import filecmp
import hashlib
import importlib
import inspect
import os
import pkgutil
import shutil
import sys
import tempfile
from pathlib import Path

import bakers

PREVIEWS = "previews"  # The game draws this folder, later in the build.
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "brantlow-bake"


def find_jobs(source):
    """Yields each job with the source files of the baker that made it."""
    for found in pkgutil.iter_modules(bakers.__path__):
        module = importlib.import_module(f"bakers.{found.name}")
        code = Path(inspect.getfile(module))
        for job in module.jobs(source):
            yield job, sorted(code.parent.rglob("*.py")) if found.ispkg else [code]


def results_of(job, code):
    """The folder that holds the job's results; the job runs if there is none yet."""
    digest = hashlib.sha256(job.name.encode())
    for file in [*code, *job.inputs, *job.reads]:
        digest.update(file.name.encode() + hashlib.sha256(file.read_bytes()).digest())
    folder = CACHE / digest.hexdigest()[:32]
    if not folder.exists():
        with tempfile.TemporaryDirectory(dir=CACHE) as scratch:
            results = Path(scratch) / "results"
            results.mkdir()
            job.run(results)
            try:
                results.rename(folder)
            except OSError:
                if not folder.exists():  # Otherwise another build got there first.
                    raise
    return folder


def files_under(folder):
    return {file.relative_to(folder): file for file in folder.rglob("*") if file.is_file()}


def mirror(wanted, output):
    for path, file in files_under(output).items():
        if path not in wanted and path.parts[0] != PREVIEWS:
            file.unlink()
    for path, file in wanted.items():
        target = output / path
        if not target.exists() or not filecmp.cmp(file, target):
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(file, target)


def main(source, output):
    CACHE.mkdir(parents=True, exist_ok=True)
    jobs = list(find_jobs(source))
    taken = {file for job, _ in jobs for file in job.inputs}
    wanted = {path: file for path, file in files_under(source).items() if file not in taken}
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        for folder in pool.map(lambda entry: results_of(*entry), jobs):
            wanted.update(files_under(folder))
    mirror(wanted, output)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        main(Path(sys.argv[1]).resolve(), Path(sys.argv[2]))
    except bakers.BakeError as error:
        sys.exit(str(error))
