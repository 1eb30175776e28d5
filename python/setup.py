"""setup.py - the engblock package: the module and the native libraries it
loads, built by CMake from the repository this folder sits in.

    project_version      the package's version: the project's version in the
                         top CMakeLists.txt (its one place)
    BuildWithLibraries   build_py, then CMake builds the libraries the module
                         loads and places them beside it in the package
    PlatformWheel        the wheel is tagged for this platform (it holds
                         native libraries) but for every Python 3 (ctypes,
                         no extension module)

`pip install --no-build-isolation ./python` gives a module that works with
nothing else set: libengblock.so, libengblock_pages.so and libkaviro.so are
in the installed package, where the module and the engine look first.

Nothing is written into the source tree: setuptools' build folder and its
egg-info go to a temporary folder of this process, CMake's tree to another.
CMAKE_BUILD_PARALLEL_LEVEL bounds the build's jobs (default: every core);
CMAKE_GENERATOR chooses the generator (default: Ninja when installed).
"""
import atexit
import os
import re
import shutil
import subprocess
import sys
import tempfile

from setuptools import Distribution, setup
from setuptools.command.build_py import build_py

HERE = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.dirname(HERE)
# python/CMakeLists.txt: copies the libraries into ENGBLOCK_PYTHON_PACKAGE_DIR.
LIBRARIES_TARGET = "engblock_python_libraries"


def project_version():
    with open(os.path.join(PROJECT, "CMakeLists.txt"), encoding="utf-8") as stream:
        found = re.search(r"^project\(engblock VERSION (\d+\.\d+\.\d+)", stream.read(), re.M)
    if not found:
        raise RuntimeError("no project(engblock VERSION ...) in %s: the package is built from the "
                           "repository it sits in" % os.path.join(PROJECT, "CMakeLists.txt"))
    return found.group(1)


def scratch_folder(prefix):
    """A temporary folder removed when this process ends."""
    folder = tempfile.mkdtemp(prefix=prefix)
    atexit.register(shutil.rmtree, folder, True)
    return folder


class BuildWithLibraries(build_py):
    """build_py, then the libraries from a CMake tree of their own.

    Notes
      1. Only the three libraries are built (the target copies them), with
         the tests off: a Release build of the engine, the recognizer and
         the page library takes seconds, not the whole project's minutes.
      2. They are copied under the names they are loaded by (libengblock.so,
         not the versioned file the SONAME points to): a wheel holds no
         symbolic links, and nothing links against these copies.
    """

    def run(self):
        super().run()
        package = os.path.abspath(os.path.join(self.build_lib, "engblock"))
        tree = scratch_folder("engblock-cmake-")
        configure = ["cmake", "-S", PROJECT, "-B", tree, "-DCMAKE_BUILD_TYPE=Release", "-DENGBLOCK_TESTS=OFF",
                     "-DENGBLOCK_PYTHON_PACKAGE_DIR=" + package]
        if not os.environ.get("CMAKE_GENERATOR") and shutil.which("ninja"):
            configure += ["-G", "Ninja"]
        build = ["cmake", "--build", tree, "--target", LIBRARIES_TARGET]
        if not os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL"):
            build += ["--parallel", str(os.cpu_count() or 1)]
        for command in (configure, build):
            self.announce(" ".join(command), level=2)
            if subprocess.call(command, stdout=sys.stderr) != 0:
                raise RuntimeError("building the native libraries failed: %s" % " ".join(command))


class PlatformDistribution(Distribution):
    def has_ext_modules(self):
        return True


commands = {"build_py": BuildWithLibraries}
try:
    from wheel.bdist_wheel import bdist_wheel

    class PlatformWheel(bdist_wheel):
        def get_tag(self):
            return ("py3", "none", super().get_tag()[2])

    commands["bdist_wheel"] = PlatformWheel
except ImportError:  # no wheel package: the wheel, if any, keeps setuptools' own tag
    pass

scratch = scratch_folder("engblock-setup-")
setup(version=project_version(), cmdclass=commands, distclass=PlatformDistribution,
      options={"build": {"build_base": os.path.join(scratch, "build")}, "egg_info": {"egg_base": scratch}})
