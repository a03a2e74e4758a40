#!/usr/bin/env python3
"""Loads the installed library through ctypes and asks a reader for its type.

usage: load.py PORT OPEN_ARGUMENT LIBRARY
"""

import ctypes
import os
import sys


def threads_and_descriptors():
    return sorted(os.listdir("/proc/self/task")), sorted(os.listdir("/proc/self/fd"))


port, open_argument, library = sys.argv[1:]
before = threads_and_descriptors()
qor = ctypes.CDLL(library)
assert threads_and_descriptors() == before, "loading started a thread or opened something"

reader_type = ctypes.c_uint32()
assert qor.ReaderOpenEx(0, port.encode(), 0, open_argument.encode()) == 0
assert qor.GetReaderType(ctypes.byref(reader_type)) == 0
assert reader_type.value == 0xD1150021
assert qor.ReaderClose() == 0
