#!/usr/bin/env python3
# Drops files on an X window as a file manager does, by the XDND protocol
# (version 5), through libX11 alone: appl_xdnd.py WINDOW X Y PATH...
# WINDOW is the target top-level window's id, X and Y the drop point on the
# root window. The source offers "text/uri-list" (file:// URIs of the paths)
# and answers the target's request for it. Exits 0 once the target finished
# the drop, 1 when it refused it, 2 when it did not answer in time.
import ctypes
import ctypes.util
import sys
import time
import urllib.parse

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
Window = Atom = ctypes.c_ulong

ClientMessage, SelectionRequest, SelectionNotify = 33, 30, 31


class ClientData(ctypes.Union):
    _fields_ = [("b", ctypes.c_char * 20), ("s", ctypes.c_short * 10), ("l", ctypes.c_long * 5)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("message_type", Atom),
                ("format", ctypes.c_int), ("data", ClientData)]


class XSelectionRequestEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("owner", Window), ("requestor", Window), ("selection", Atom),
                ("target", Atom), ("property", Atom), ("time", ctypes.c_ulong)]


class XSelectionEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("requestor", Window), ("selection", Atom), ("target", Atom),
                ("property", Atom), ("time", ctypes.c_ulong)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessageEvent),
                ("xselectionrequest", XSelectionRequestEvent), ("xselection", XSelectionEvent),
                ("pad", ctypes.c_long * 24)]


x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = Atom
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XCreateSimpleWindow.restype = Window
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                    ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, Atom, Window, ctypes.c_ulong]
x11.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, Window, Atom, Atom, ctypes.c_int, ctypes.c_int,
                                ctypes.c_char_p, ctypes.c_int]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
x11.XFlush.argtypes = [ctypes.c_void_p]


def main():
    target, x, y = int(sys.argv[1], 0), int(sys.argv[2]), int(sys.argv[3])
    uris = "".join("file://" + urllib.parse.quote(p) + "\r\n" for p in sys.argv[4:]).encode()
    d = x11.XOpenDisplay(None)
    if not d:
        return 2

    def atom(name):
        return x11.XInternAtom(d, name.encode(), 0)

    a = {n: atom(n) for n in ("XdndAware", "XdndEnter", "XdndPosition", "XdndStatus", "XdndDrop",
                              "XdndFinished", "XdndLeave", "XdndSelection", "XdndActionCopy", "text/uri-list")}
    source = x11.XCreateSimpleWindow(d, x11.XDefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)
    x11.XSetSelectionOwner(d, a["XdndSelection"], source, 0)

    def send(kind, l1=0, l2=0, l3=0, l4=0):
        ev = XEvent()
        ev.xclient.type = ClientMessage
        ev.xclient.display = d
        ev.xclient.window = target
        ev.xclient.message_type = a[kind]
        ev.xclient.format = 32
        for i, v in enumerate((source, l1, l2, l3, l4)):
            ev.xclient.data.l[i] = v
        x11.XSendEvent(d, target, 0, 0, ctypes.byref(ev))
        x11.XFlush(d)

    send("XdndEnter", 5 << 24, a["text/uri-list"])
    send("XdndPosition", 0, (x << 16) | y, 0, a["XdndActionCopy"])
    dropped = False
    end = time.time() + 20
    while time.time() < end:
        if not x11.XPending(d):
            time.sleep(0.02)
            continue
        ev = XEvent()
        x11.XNextEvent(d, ctypes.byref(ev))
        if ev.type == ClientMessage and ev.xclient.message_type == a["XdndStatus"]:
            if not dropped:
                if not ev.xclient.data.l[1] & 1:
                    send("XdndLeave")
                    print("refused")
                    return 1
                send("XdndDrop", 0, 0)
                dropped = True
        elif ev.type == SelectionRequest:
            r = ev.xselectionrequest
            x11.XChangeProperty(d, r.requestor, r.property, r.target, 8, 0, uris, len(uris))
            reply = XEvent()
            reply.xselection.type = SelectionNotify
            reply.xselection.display = d
            reply.xselection.requestor = r.requestor
            reply.xselection.selection = r.selection
            reply.xselection.target = r.target
            reply.xselection.property = r.property
            reply.xselection.time = r.time
            x11.XSendEvent(d, r.requestor, 0, 0, ctypes.byref(reply))
            x11.XFlush(d)
        elif ev.type == ClientMessage and ev.xclient.message_type == a["XdndFinished"]:
            print("finished")
            return 0
    print("no answer")
    return 2


if __name__ == "__main__":
    sys.exit(main())
