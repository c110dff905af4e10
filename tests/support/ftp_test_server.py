#!/usr/bin/python3
"""A loopback FTP server for the tests, on pyftpdlib.

Serves one folder to one account on 127.0.0.1 (port chosen by the system and
printed as "PORT <n>"). Faults come from a JSON control file, read again at
every transfer, so that a test can change them while the server runs:

  throttle        bytes per second of all downloads together (0: no limit)
  match           only downloads whose path contains this text get the faults below
  stall_after     stop sending after this many bytes of a matching download
  stall_seconds   ...and go on after this long (0: never)
  cut_after       end a matching download after this many bytes
  cut_mode        "abort" (426 and a closed data connection) or "truncate"
                  (the server claims success for the shortened file)
  answer_delay    seconds to wait before answering each RETR
  no_mlsd         answer MLSD with 500, so that clients fall back to LIST
  extra_mlsd      lines added to every MLSD answer (hostile or odd names)
  extra_list      lines added to every LIST answer
"""
import json
import os
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

CONTROL = None


def control():
    try:
        with open(CONTROL, "r", encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


class FaultyFS(AbstractedFS):
    def format_mlsx(self, *args, **kwargs):
        yield from super().format_mlsx(*args, **kwargs)
        for line in control().get("extra_mlsd", []):
            yield (line + "\r\n").encode("utf-8", "surrogateescape")

    def format_list(self, *args, **kwargs):
        yield from super().format_list(*args, **kwargs)
        for line in control().get("extra_list", []):
            yield (line + "\r\n").encode("utf-8", "surrogateescape")


class FaultyDTP(ThrottledDTPHandler):
    # One budget for every data connection: the server's rate, not each file's.
    WINDOW = 0.1
    budget = {"start": 0.0, "sent": 0}

    def __init__(self, sock, cmd_channel):
        c = control()
        self.throttle = int(c.get("throttle", 0))
        super().__init__(sock, cmd_channel)
        self.paused = False
        self.faults = None
        self.sent_total = 0
        self.halted = False

    def load_faults(self):
        # The data connection opens before RETR names the file: decide at the first send.
        c = control()
        path = getattr(self.cmd_channel, "velkan_retr", "") or ""
        match = c.get("match", "")
        applies = bool(path) and (not match or match in path)
        self.stall_after = int(c.get("stall_after", -1)) if applies else -1
        self.stall_seconds = float(c.get("stall_seconds", 0))
        self.cut_after = int(c.get("cut_after", -1)) if applies else -1
        self.cut_mode = c.get("cut_mode", "abort")
        self.faults = c

    def send(self, data):
        if self.halted or self.paused:
            return 0
        if self.faults is None:
            self.load_faults()
        if self.throttle > 0:
            now = time.monotonic()
            b = FaultyDTP.budget
            if now - b["start"] >= self.WINDOW:
                b["start"] = now
                b["sent"] = 0
            allowed = int(self.throttle * self.WINDOW) - b["sent"]
            if allowed <= 0:
                self.paused = True
                self.del_channel()
                self.ioloop.call_later(b["start"] + self.WINDOW - now, self.unpause, _errback=self.handle_error)
                return 0
            data = data[:allowed]
        limit = None
        if self.stall_after >= 0:
            limit = self.stall_after
        if self.cut_after >= 0 and (limit is None or self.cut_after < limit):
            limit = self.cut_after
        if limit is not None and self.sent_total + len(data) >= limit:
            part = data[:max(0, limit - self.sent_total)]
            sent = super().send(part) if part else 0
            self.sent_total += sent
            if self.sent_total >= limit:
                self.halted = True
                if self.cut_after >= 0 and limit == self.cut_after:
                    self.ioloop.call_later(0.05, self.cut, _errback=self.handle_error)
                else:
                    self.del_channel()
                    if self.stall_seconds > 0:
                        self.ioloop.call_later(self.stall_seconds, self.resume, _errback=self.handle_error)
            return sent
        sent = super().send(data)
        self.sent_total += sent
        if self.throttle > 0:
            FaultyDTP.budget["sent"] += sent
        return sent

    def unpause(self):
        self.paused = False
        if not self._closed:
            self.add_channel(events=self.ioloop.WRITE)

    def resume(self):
        self.halted = False
        self.stall_after = -1
        self.add_channel(events=self.ioloop.WRITE)

    def cut(self):
        if self.cut_mode == "truncate":
            # Looks like a complete transfer to the client.
            self.producer_fifo.clear()
            self.transfer_finished = True
            self._resp = ("226 Transfer complete.", lambda *a: None)
            self.close()
        else:
            self.handle_close()


class FaultyHandler(FTPHandler):
    dtp_handler = FaultyDTP
    abstracted_fs = FaultyFS
    use_sendfile = False

    def ftp_RETR(self, file):
        self.velkan_retr = file
        delay = float(control().get("answer_delay", 0))
        if delay > 0:
            time.sleep(delay)
        return super().ftp_RETR(file)

    def ftp_LIST(self, path):
        self.velkan_retr = ""
        return super().ftp_LIST(path)

    def ftp_MLSD(self, path):
        self.velkan_retr = ""
        if control().get("no_mlsd"):
            self.respond("500 Command \"MLSD\" not understood.")
            return
        return super().ftp_MLSD(path)


def main():
    global CONTROL
    root, user, password, CONTROL = sys.argv[1:5]
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT")
    FaultyHandler.authorizer = authorizer
    FaultyHandler.passive_ports = None
    FaultyHandler.timeout = 60
    FaultyHandler.banner = "velkan test server"
    import logging
    logging.basicConfig(level=logging.CRITICAL)
    server = FTPServer(("127.0.0.1", 0), FaultyHandler)
    server.max_cons = 64
    print("PORT %d" % server.address[1], flush=True)
    # Ends with the test that started it, also when that one was killed.
    parent = os.getppid()

    def parent_alive():
        if os.getppid() != parent:
            os._exit(0)
    server.ioloop.call_every(1.0, parent_alive)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
