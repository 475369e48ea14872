"""The maker's web host, the real-name service, cloud storage and chat robots over HTTPS, and a mail server, on loopback.

Usage: service_peer.py FOLDER. In that folder it
  - writes ca.pem, the certificate to trust, "mail_port", and then the file "port" once it listens;
  - reads script.json before each request, for what the test wants it to do;
  - appends each request to requests.jsonl, with what its handler noted.

To serve another path, write a function under @route.
"""

import asyncio
import base64
import datetime
import email
import email.policy
import hashlib
import hmac
import ipaddress
import json
import re
import ssl
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import parse_qsl, unquote, urlsplit

from aiosmtpd.smtp import SMTP, AuthResult
from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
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


# The real-name service. Script: "people" (names by number), "pendingAnswers" (how many come before the verdict),
# "checkMovedTo" (an address to redirect to).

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
    if "checkMovedTo" in request.script:
        return 307, request.script["checkMovedTo"].encode()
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


# Cloud storage, whose objects are the files below "store". Script: "keyReply" (laid over the key endpoint's reply),
# "cutDownloads".

TEMPORARY_KEY = {"secretid": "peer-key-id", "secretkey": "peer-storage-secret", "token": "peer-session-token"}
grants = set()


@route("GET", "/time_json.php")
def server_time(request):
    return {"time": 1780315200123}


@route("POST", "/cos/tmpkey")
def temporary_key(request):
    asked = json.loads(request.body)
    decryptor = Cipher(algorithms.AES(b"Hq3LmR8vTx2KcW5e"), modes.ECB()).decryptor()
    padded = decryptor.update(base64.b64decode(asked["credential"])) + decryptor.finalize()
    claim = request.notes["claim"] = padded[: -padded[-1]].decode()
    grants.add((asked["action"], claim.split(":", 2)[2]))
    return TEMPORARY_KEY | {"expire_time": 1780318800, "err_code": 0} | request.script.get("keyReply", {})


def has_storage_signature(request):
    match = re.fullmatch(r"AWS4-HMAC-SHA256 Credential=([^/]+)/(.+), SignedHeaders=(.+), Signature=(.+)", request.headers["Authorization"])
    key_id, scope, names, signature = match.groups()
    headers = "".join(f"{name}:{request.headers[name]}\n" for name in names.split(";"))
    canonical = "\n".join([request.command, request.path, "", headers, names, hashlib.sha256(request.body).hexdigest()])
    text = "\n".join(["AWS4-HMAC-SHA256", request.headers["X-Amz-Date"], scope, hashlib.sha256(canonical.encode()).hexdigest()])
    digest = b"AWS4" + TEMPORARY_KEY["secretkey"].encode()
    for part in scope.split("/") + [text]:
        digest = hmac.digest(digest, part.encode(), "sha256")
    request.notes["region"] = scope.split("/")[1]
    presented = (key_id, request.headers["x-amz-security-token"], signature)
    return presented == (TEMPORARY_KEY["secretid"], TEMPORARY_KEY["token"], digest.hex())


def storage_error(status, code):
    return status, f"<Error><Code>{code}</Code><Message>Refused: {code}</Message></Error>".encode()


@route("HEAD", "/store/")
@route("GET", "/store/")
@route("PUT", "/store/")
def storage(request):
    if not has_storage_signature(request):
        return storage_error(403, "SignatureDoesNotMatch")
    bucket, path = unquote(request.path).removeprefix("/store/").split("/", 1)
    action = "put" if request.command == "PUT" else "get"
    if not any(granted == action and path.startswith(folder + "/") for granted, folder in grants):
        return storage_error(403, "AccessDenied")
    file = FOLDER / "store" / bucket / path
    if action == "put":
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(request.body)
        return b""
    request.is_cut = request.script.get("cutDownloads", False)
    return file.read_bytes() if file.exists() else storage_error(404, "NoSuchKey")


# The chat robots. Script: the answer of each, under its path.


@route("POST", "/robot/")
def robot(request):
    request.notes |= {"type": request.headers["Content-Type"], "message": json.loads(request.body)}
    return request.script.get(request.path, (500, b""))


# The mail server, which wants STARTTLS and then a login. A mail is noted with the target "mail", and its attachments
# are written into the folder.


class Mailbox:
    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        for attachment in mail.iter_attachments():
            (FOLDER / attachment.get_filename()).write_bytes(attachment.get_content())
        notes = {"from": envelope.mail_from, "to": envelope.rcpt_tos, "subject": mail["Subject"], "body": mail.get_body().get_content()}
        record({"method": "SMTP", "target": "mail"} | notes)
        return "250 OK"


def check_login(server, session, envelope, mechanism, login):
    record({"method": "SMTP", "target": "login"})
    return AuthResult(success=login.password == b"ntgrqhvemzofjxiu", handled=False)


def start_mail_server(tls):
    def session():
        # "plainMail" stands for somebody on the way who strips the offer of TLS.
        if read_script().get("plainMail"):
            return SMTP(Mailbox(), hostname="peer", auth_require_tls=False, authenticator=check_login)
        return SMTP(Mailbox(), hostname="peer", tls_context=tls, require_starttls=True, auth_required=True, authenticator=check_login)

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(loop.create_server(session, "127.0.0.1", 0))
    (FOLDER / "mail_port").write_text(str(server.sockets[0].getsockname()[1]))
    threading.Thread(target=loop.run_forever, daemon=True).start()


# The server.


def read_script():
    return json.loads((FOLDER / "script.json").read_text())


def record(notes):
    with open(FOLDER / "requests.jsonl", "a") as log:
        print(json.dumps(notes), file=log)


class Request(BaseHTTPRequestHandler):
    one_at_a_time = threading.Lock()
    is_cut = False

    def serve(self):
        address = urlsplit(self.path)
        self.query = dict(parse_qsl(address.query))
        self.body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.script = read_script()
        self.notes = {"method": self.command, "target": self.path}
        handlers = (h for method, prefix, h in ROUTES if method == self.command and address.path.startswith(prefix))
        with self.one_at_a_time:
            reply = next(handlers, lambda _: (404, b""))(self)
            record(self.notes)

        status, body = reply if isinstance(reply, tuple) else (200, reply)
        body = body if isinstance(body, bytes) else json.dumps(body).encode()
        self.send_response(status)
        if status == 307:
            self.send_header("Location", body.decode())
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body[: len(body) // 2] if self.is_cut else body)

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
    start_mail_server(tls)
    server = ThreadingHTTPServer(("127.0.0.1", 0), Request)
    server.socket = tls.wrap_socket(server.socket, server_side=True)
    (FOLDER / "port.new").write_text(str(server.server_port))
    (FOLDER / "port.new").rename(FOLDER / "port")
    server.serve_forever()


main()
