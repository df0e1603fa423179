#!/usr/bin/env python3
"""A small HTTP(S) server on 127.0.0.1 for the HTTP client's tests.

Prints the port it listens on as its first line, then serves until killed. With --cert and --key
it speaks TLS. Paths:
  /ok              200 "hello"
  /status/N        status N, a short body
  /empty           200, no body
  /bytes/N         200, N bytes of 'x'
  /file/NAME       200, the bytes of NAME in --files
  /loop            302 to /loop, for ever
  /to/URL          302 to URL (the rest of the path)
  /truncated       says 100 bytes, sends 10 and closes
  /slow            answers after 5 s
"""
import argparse
import http.server
import os
import ssl
import sys
import time
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    files = "."

    def log_message(self, *args):
        pass

    def reply(self, status, body=b"", headers=()):
        self.send_response(status)
        for k, v in headers:
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        p = self.path
        if p == "/ok":
            self.reply(200, b"hello")
        elif p.startswith("/status/"):
            self.reply(int(p[len("/status/"):]), b"status page")
        elif p == "/empty":
            self.reply(200)
        elif p.startswith("/bytes/"):
            self.reply(200, b"x" * int(p[len("/bytes/"):]))
        elif p.startswith("/file/"):
            name = os.path.basename(urllib.parse.unquote(p[len("/file/"):]))
            with open(os.path.join(self.files, name), "rb") as f:
                self.reply(200, f.read())
        elif p == "/loop":
            self.reply(302, headers=[("Location", "/loop")])
        elif p.startswith("/to/"):
            self.reply(302, headers=[("Location", urllib.parse.unquote(p[len("/to/"):]))])
        elif p == "/truncated":
            self.send_response(200)
            self.send_header("Content-Length", "100")
            self.end_headers()
            self.wfile.write(b"0123456789")
            self.wfile.flush()
            self.close_connection = True
        elif p == "/slow":
            time.sleep(5)
            self.reply(200, b"late")
        else:
            self.reply(404, b"not here")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cert")
    ap.add_argument("--key")
    ap.add_argument("--files", default=".")
    a = ap.parse_args()
    Handler.files = a.files
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if a.cert:
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(a.cert, a.key)
        server.socket = ctx.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    sys.stdout.close()
    server.serve_forever()


if __name__ == "__main__":
    main()
