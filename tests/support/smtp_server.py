#!/usr/bin/python3
"""A mail server on loopback for the tests: smtp_server.py starttls|implicit|plain FOLDER

It makes FOLDER/certificate.pem for 127.0.0.1, takes a free port, and runs until its input ends.
The login is crew@theatre.example with the password "open; sesame"; mail without one is taken too.
Each line of output is a JSON object whose "event" is listening, connected, closed, login or message.

A recipient's name can ask for trouble:
    unknown   is refused at once
    wordy     is refused in 100,000 lines
    rambling  is refused in one line of 5,000 characters
    deaf      never gets an answer to its recipient
    full      is refused after the message has been sent
    silent    never gets an answer to the message
    hangup    loses the connection
"""

import asyncio
import base64
import email
import email.policy
import json
import logging
import ssl
import subprocess
import sys

from aiosmtpd.smtp import SMTP, AuthResult

LOGIN = (b"crew@theatre.example", b"open; sesame")


def report(event, **details):
    print(json.dumps({"event": event, **details}), flush=True)


def describe(envelope):
    message = email.message_from_bytes(envelope.content, policy=email.policy.default)
    return {
        "sender": envelope.mail_from,
        "recipients": envelope.rcpt_tos,
        "headers": {name: str(value) for name, value in message.items()},
        "plain": message.get_body(["plain"]).get_content(),
        "html": message.get_body(["html"]).get_content(),
        "attachments": [
            {
                "name": part.get_filename(),
                "type": part.get_content_type(),
                "content": base64.b64encode(part.get_content()).decode(),
            }
            for part in message.iter_attachments()
        ],
    }


class Mailboxes:
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("unknown@"):
            return "550 No such mailbox"
        if address.startswith("wordy@"):
            reasons = "".join(f"550-5.7.1 Reason {line} of many\r\n" for line in range(1, 100_000))
            return reasons + "550 5.7.1 The end"
        if address.startswith("rambling@"):
            return "550 5.7.1 Refused" + " because" * 625
        if address.startswith("hangup@"):
            server.transport.abort()
        if address.startswith("deaf@"):
            await asyncio.Event().wait()
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if envelope.rcpt_tos[0].startswith("full@"):
            return "552 Mailbox full"
        report("message", **describe(envelope))
        if envelope.rcpt_tos[0].startswith("silent@"):
            await asyncio.Event().wait()
        return "250 OK"


class Connection(SMTP):
    def __init__(self, starttls):
        # A login is offered in the clear as well, so that a client which would give one is caught.
        super().__init__(Mailboxes(), hostname="test", tls_context=starttls, auth_require_tls=False,
                         authenticator=self.check_login)
        report("connected")

    def connection_lost(self, error):
        report("closed")
        super().connection_lost(error)

    @staticmethod
    def check_login(server, session, envelope, mechanism, login):
        report("login")
        return AuthResult(success=tuple(login) == LOGIN, handled=False)


def make_tls_context(folder):
    certificate, key = f"{folder}/certificate.pem", f"{folder}/key.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                    "-days", "2", "-subj", "/CN=Test server", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-out", certificate, "-keyout", key], check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


async def serve(mode, folder):
    tls = make_tls_context(folder)
    server = await asyncio.get_running_loop().create_server(
        lambda: Connection(tls if mode == "starttls" else None), "127.0.0.1", 0,
        ssl=tls if mode == "implicit" else None)
    report("listening", port=server.sockets[0].getsockname()[1])
    await asyncio.to_thread(sys.stdin.read)


if __name__ == "__main__":
    logging.disable()  # Failed handshakes are what some tests are about.
    asyncio.run(serve(*sys.argv[1:]))
