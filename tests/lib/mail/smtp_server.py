"""An SMTP server for the mail tests: smtp_server.py plain|starttls|smtps

Prints its port and serves until its standard input ends. In the working directory it reads server.pem and
server.key, and adds lines to logins.txt (every attempt) and messages.txt (every message, as JSON).
"""

import asyncio
import email
import email.policy
import json
import logging
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult


def note(file, line):
    with open(file, "a", encoding="utf-8") as log:
        print(line, file=log)


def authenticate(server, session, envelope, mechanism, credentials):
    encrypted = server.transport.get_extra_info("ssl_object") is not None
    note("logins.txt", "encrypted" if encrypted else "clear")
    return AuthResult(success=tuple(credentials) == (b"ana", b"secreto"), handled=False)


class Handler:
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("nadie@"):
            return "550 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.strict)
        note("messages.txt", json.dumps({
            "sender": envelope.mail_from,
            "recipients": " ".join(envelope.rcpt_tos),
            "headers": {name: str(value) for name, value in message.items()},
            "body": message.get_body().get_content(),
            "attachments": {part.get_filename(): part.get_payload(decode=True).hex()
                            for part in message.iter_attachments()},
        }))
        return "250 OK"


async def serve(mode):
    tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    tls.load_cert_chain("server.pem", "server.key")
    loop = asyncio.get_running_loop()
    # It takes credentials in the clear too, so that a client which sends them so is found out.
    server = await loop.create_server(
        lambda: SMTP(Handler(), hostname="localhost", tls_context=tls if mode == "starttls" else None,
                     authenticator=authenticate, auth_require_tls=False),
        "127.0.0.1", 0, ssl=tls if mode == "smtps" else None)
    print(server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)


logging.disable()
asyncio.run(serve(sys.argv[1]))
