"""setup.py - the package's version, from the project's version in the top
CMakeLists.txt (its one place)."""
import os
import re

from setuptools import setup


def project_version():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "CMakeLists.txt"), encoding="utf-8") as stream:
        found = re.search(r"^project\(engblock VERSION (\d+\.\d+\.\d+)", stream.read(), re.M)
    if not found:
        raise RuntimeError("no project(engblock VERSION ...) in ../CMakeLists.txt")
    return found.group(1)


setup(version=project_version())
