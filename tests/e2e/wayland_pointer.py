#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A mouse for a headless wlroots compositor, which has no input devices of its own.

Connects to $WAYLAND_DISPLAY, creates a virtual pointer (wlr-virtual-pointer-unstable-v1) and then
reads commands, one a line, from standard input until it ends:
    move X Y          the pointer to that point of the output layout, in logical pixels
    press BUTTON      BUTTON is left, right or middle
    release BUTTON
    click BUTTON      press and release
Each command is answered by "ok" on standard output once the compositor has taken it in, so a
caller can wait for it. The layout's size comes from the first argument, WIDTHxHEIGHT.

The Wayland wire protocol is small enough to speak here directly: no binding is packaged.
"""
import os
import socket
import struct
import sys
import time

BUTTONS = {"left": 0x110, "right": 0x111, "middle": 0x112}


class Connection:
    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.next_id = 2  # 1 is the display
        self.buffer = b""

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, object_id, opcode, payload=b""):
        size = 8 + len(payload)
        self.sock.sendall(struct.pack("<II", object_id, (size << 16) | opcode) + payload)

    def events(self):
        """Yields (object, opcode, payload) of every event until the socket has none queued."""
        while True:
            while len(self.buffer) >= 8:
                object_id, word = struct.unpack_from("<II", self.buffer)
                size = word >> 16
                if len(self.buffer) < size:
                    break
                payload = self.buffer[8:size]
                self.buffer = self.buffer[size:]
                yield object_id, word & 0xFFFF, payload
            chunk = self.sock.recv(65536)
            if not chunk:
                raise SystemExit("the compositor closed the connection")
            self.buffer += chunk

    def roundtrip(self, on_event=None):
        """Waits until the compositor has handled every request sent so far."""
        callback = self.new_id()
        self.send(1, 0, struct.pack("<I", callback))  # wl_display.sync
        for object_id, opcode, payload in self.events():
            if object_id == callback:
                return
            if object_id == 1 and opcode == 0:  # wl_display.error
                raise SystemExit("protocol error: %r" % payload)
            if on_event:
                on_event(object_id, opcode, payload)


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def read_string(payload, offset):
    (length,) = struct.unpack_from("<I", payload, offset)
    text = payload[offset + 4 : offset + 4 + length - 1].decode()
    return text, offset + 4 + length + (-length % 4)


def main():
    width, height = (int(v) for v in sys.argv[1].split("x"))
    display = os.environ["WAYLAND_DISPLAY"]
    if not display.startswith("/"):
        display = os.path.join(os.environ["XDG_RUNTIME_DIR"], display)
    conn = Connection(display)

    registry = conn.new_id()
    conn.send(1, 1, struct.pack("<I", registry))  # wl_display.get_registry
    globals_ = {}

    def on_global(object_id, opcode, payload):
        if object_id == registry and opcode == 0:
            (name,) = struct.unpack_from("<I", payload)
            interface, offset = read_string(payload, 4)
            (version,) = struct.unpack_from("<I", payload, offset)
            globals_[interface] = (name, version)

    conn.roundtrip(on_global)
    if "zwlr_virtual_pointer_manager_v1" not in globals_ or "wl_seat" not in globals_:
        raise SystemExit("the compositor offers no virtual pointer")

    def bind(interface, version):
        name, offered = globals_[interface]
        new = conn.new_id()
        conn.send(registry, 0, struct.pack("<I", name) + string(interface) + struct.pack("<II", min(version, offered), new))
        return new

    seat = bind("wl_seat", 1)
    manager = bind("zwlr_virtual_pointer_manager_v1", 1)
    pointer = conn.new_id()
    conn.send(manager, 0, struct.pack("<II", seat, pointer))  # create_virtual_pointer
    conn.roundtrip()

    def stamp():
        return int(time.monotonic() * 1000) & 0xFFFFFFFF

    def button(name, state):
        conn.send(pointer, 2, struct.pack("<III", stamp(), BUTTONS[name], state))
        conn.send(pointer, 4)  # frame

    print("ready", flush=True)
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        if words[0] == "move":
            x, y = float(words[1]), float(words[2])
            conn.send(pointer, 1, struct.pack("<IIIII", stamp(), round(x * 1000), round(y * 1000), width * 1000, height * 1000))
            conn.send(pointer, 4)
        elif words[0] == "press":
            button(words[1], 1)
        elif words[0] == "release":
            button(words[1], 0)
        elif words[0] == "click":
            button(words[1], 1)
            conn.roundtrip()
            time.sleep(0.05)
            button(words[1], 0)
        else:
            raise SystemExit("unknown command: " + line.strip())
        conn.roundtrip()
        print("ok", flush=True)


if __name__ == "__main__":
    main()
