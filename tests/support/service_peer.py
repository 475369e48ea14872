"""The maker's web host and the real-name service, over HTTPS on loopback.

Usage: service_peer.py FOLDER. In that folder it
  - writes ca.pem, the certificate to trust, and then the file "port" once it listens;
  - reads script.json before each request, for what the test wants it to do;
  - appends each request to requests.jsonl, with what its handler noted.

To serve another path, write a function under @route.
"""

import base64
import datetime
import hashlib
import ipaddress
import json
import ssl
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import parse_qsl, urlsplit

from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.hazmat.primitives.ciphers.aead import AESGCM

FOLDER = Path(sys.argv[1])
ROUTES = []


def route(method, prefix):
    """Registers a handler. It takes the request and gives a body, or (status, body); other values than bytes go as JSON."""

    def register(handler):
        ROUTES.append((method, prefix, handler))
        return handler

    return register


# The maker's web host. Script: "holidays".

CREDENTIALS = {"appID": "peer-app", "secretKey": "00112233445566778899aabbccddeeff", "bizId": "1101999999"}


@route("GET", "/api/get_authentication_setting.php")
def authentication_settings(request):
    other_game = {"name": "universal", "appID": "other", "secretKey": "ff" * 16, "bizId": "1"}
    return {"data": [other_game, {"name": "hwmr", **CREDENTIALS}], "selfAntiAddiction": False}


@route("GET", "/api/getHolidayDate.php")
def holidays(request):
    return request.script.get("holidays", (503, b""))


# The real-name service. Script: "people" (names by number), "pendingAnswers" (how many come before the verdict).

BAD_SIGNATURE = {"errcode": 1011, "errmsg": "SYS REQ PARTNER AUTH ERROR"}
verifications = {}


def is_signed(request):
    fields = {name: request.headers.get(name, "") for name in ("appId", "bizId", "timestamps")} | request.query
    text = CREDENTIALS["secretKey"] + "".join(name + fields[name] for name in sorted(fields))
    signature = hashlib.sha256(text.encode() + request.body).hexdigest()
    return request.headers.get("sign") == signature and fields["appId"] == CREDENTIALS["appID"]


def decipher(request):
    sealed = base64.b64decode(json.loads(request.body)["data"])
    plain = AESGCM(bytes.fromhex(CREDENTIALS["secretKey"])).decrypt(sealed[:12], sealed[12:], None)
    request.notes["plain"] = plain.decode()
    return json.loads(plain)


def verdict(ai):
    verification = verifications[ai]
    verification["pending"] -= 1
    if verification["pending"] >= 0:
        result = {"status": 1}
    else:
        result = {"status": 0, "pi": "token-" + ai[:8]} if verification["matches"] else {"status": 2}
    return {"errcode": 0, "errmsg": "OK", "data": {"result": result}}


@route("POST", "/idcard/authentication/check")
@route("POST", "/test/authentication/check/")
def check(request):
    if not is_signed(request):
        return BAD_SIGNATURE
    person = decipher(request)
    verifications[person["ai"]] = {
        "matches": request.script.get("people", {}).get(person["idNum"]) == person["name"],
        "pending": request.script.get("pendingAnswers", 0),
    }
    return verdict(person["ai"])


@route("GET", "/idcard/authentication/query")
@route("GET", "/test/authentication/query/")
def query(request):
    return verdict(request.query["ai"]) if is_signed(request) else BAD_SIGNATURE


@route("POST", "/behavior/collection/loginout")
@route("POST", "/test/collection/loginout/")
def report(request):
    return {"errcode": 0, "errmsg": "OK"} if is_signed(request) and decipher(request) else BAD_SIGNATURE


# The server.


class Request(BaseHTTPRequestHandler):
    one_at_a_time = threading.Lock()

    def serve(self):
        address = urlsplit(self.path)
        self.query = dict(parse_qsl(address.query))
        self.body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.script = json.loads((FOLDER / "script.json").read_text())
        self.notes = {"method": self.command, "target": self.path}
        handlers = (h for method, prefix, h in ROUTES if method == self.command and address.path.startswith(prefix))
        with self.one_at_a_time:
            reply = next(handlers, lambda _: (404, b""))(self)
            with open(FOLDER / "requests.jsonl", "a") as log:
                print(json.dumps(self.notes), file=log)

        status, body = reply if isinstance(reply, tuple) else (200, reply)
        body = body if isinstance(body, bytes) else json.dumps(body).encode()
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    do_GET = do_HEAD = do_POST = do_PUT = serve


def make_certificate():
    key = ec.generate_private_key(ec.SECP256R1())
    name = x509.Name([x509.NameAttribute(x509.NameOID.COMMON_NAME, "service peer")])
    now, day = datetime.datetime.now(datetime.timezone.utc), datetime.timedelta(days=1)
    certificate = (
        x509.CertificateBuilder(name, name, key.public_key(), x509.random_serial_number(), now - day, now + day)
        .add_extension(x509.SubjectAlternativeName([x509.IPAddress(ipaddress.ip_address("127.0.0.1"))]), False)
        .sign(key, hashes.SHA256())
    )
    pem = serialization.Encoding.PEM
    (FOLDER / "ca.pem").write_bytes(certificate.public_bytes(pem))
    (FOLDER / "key.pem").write_bytes(key.private_bytes(pem, serialization.PrivateFormat.PKCS8, serialization.NoEncryption()))


def main():
    make_certificate()
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(FOLDER / "ca.pem", FOLDER / "key.pem")
    server = ThreadingHTTPServer(("127.0.0.1", 0), Request)
    server.socket = tls.wrap_socket(server.socket, server_side=True)
    (FOLDER / "port.new").write_text(str(server.server_port))
    (FOLDER / "port.new").rename(FOLDER / "port")
    server.serve_forever()


main()
