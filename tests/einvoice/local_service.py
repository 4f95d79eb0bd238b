"""A SOAP server for the tests: HTTPS, and plain HTTP, on one free port that it prints.

Clients reach it as their proxy, so it sees the real host names and ports of the services, or directly.
Its folder holds server.pem and server.key, and the file "answer", with "behaviour" beside it when the
answer is to go wrong. It adds each request to the file "requests" before it answers, and ends when its
standard input closes.
"""

import base64
import http.server
import json
import pathlib
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import xml.etree.ElementTree as ElementTree

folder = pathlib.Path(sys.argv[1])
tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
tls.load_cert_chain(folder / "server.pem", folder / "server.key")


def signature_verifies(envelope):
    """Has xmlsec1 check the Body against the certificate that the envelope carries."""
    try:
        token = ElementTree.fromstring(envelope).find(".//{*}BinarySecurityToken")
    except ElementTree.ParseError:
        return False
    if token is None:
        return False
    with tempfile.NamedTemporaryFile(dir=folder) as certificate:
        certificate.write(base64.b64decode(token.text))
        certificate.flush()
        command = ["xmlsec1", "--verify", "--pubkey-cert-der", certificate.name, "--id-attr:Id", "Body", "-"]
        return subprocess.run(command, input=envelope, capture_output=True).returncode == 0


class Handler(http.server.BaseHTTPRequestHandler):
    def setup(self):
        tls_handshake = b"\x16"
        if self.request.recv(1, socket.MSG_PEEK) == tls_handshake:
            self.request = tls.wrap_socket(self.request, server_side=True)
        super().setup()

    def do_CONNECT(self):
        self.send_response(200)
        self.end_headers()
        Handler(self.request, self.client_address, self.server)

    def do_POST(self):
        body = self.rfile.read(int(self.headers["Content-Length"]))
        secure = isinstance(self.request, ssl.SSLSocket)
        with open(folder / "requests", "a") as log:
            print(json.dumps({
                "url": f"https://{self.headers['Host']}{self.path}" if secure else self.path,
                "soapAction": self.headers["SOAPAction"],
                "contentType": self.headers["Content-Type"],
                "body": base64.b64encode(body).decode(),
                "signatureVerifies": signature_verifies(body),
            }), file=log)

        behaviour = (folder / "behaviour").read_text()
        if behaviour == "silent":
            threading.Event().wait()
        answer = (folder / "answer").read_bytes()
        self.send_response(500 if behaviour == "fault" else 200)
        self.send_header("Content-Length", len(answer) + (100 if behaviour == "cut" else 0))
        self.end_headers()
        self.wfile.write(answer)
        self.request.close()

    def log_message(self, *_):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
threading.Thread(target=server.serve_forever, daemon=True).start()
print(server.server_port, flush=True)
sys.stdin.read()
