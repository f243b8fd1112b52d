/*
 * Judges a publisher's PKCS#12 certificate with OpenSSL, then signs and verifies programs by
 * running osslsigncode. The constructor must succeed before Sign or VerifyProblem are called. It
 * opens the file with its password, checks that the key belongs to the certificate and that the
 * certificate can sign code at the given time, and writes two files into the work folder: the
 * password, which Sign passes as -readpass, and a PEM bundle, which VerifyProblem passes as
 * -CAfile. Every failure is thrown as std::runtime_error.
 */
#include "qarncheck/posix/CodeSigning.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "qarncheck/posix/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

// Lets std::unique_ptr call an OpenSSL free function, so the objects PKCS12_parse returns are
// freed when the constructor throws.
template <typename T, void (*Free)(T*)>
struct OpenSslFree {
  void operator()(T* object) const { Free(object); }
};
using Pkcs12Ptr = std::unique_ptr<PKCS12, OpenSslFree<PKCS12, PKCS12_free>>;
using X509Ptr = std::unique_ptr<X509, OpenSslFree<X509, X509_free>>;
using KeyPtr = std::unique_ptr<EVP_PKEY, OpenSslFree<EVP_PKEY, EVP_PKEY_free>>;
using BioPtr = std::unique_ptr<BIO, OpenSslFree<BIO, BIO_free_all>>;
// sk_X509_pop_free frees each certificate on the stack as well as the stack itself.
struct CertStackFree {
  void operator()(STACK_OF(X509) * stack) const { sk_X509_pop_free(stack, X509_free); }
};
using CertStackPtr = std::unique_ptr<STACK_OF(X509), CertStackFree>;

// Takes the oldest queued OpenSSL error and clears the rest, so the next call starts with an empty
// queue. It returns "" when nothing was queued, so callers append it unconditionally.
std::string OpenSslReason() {
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "";
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return std::string(" (") + text + ")";
}

// Only the first line counts, and a trailing carriage return is dropped: "secret\r\n" gives
// "secret". An empty file gives an empty password.
std::string ReadPassword(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the password file " + file.string());
  std::string password;
  std::getline(in, password);
  if (!password.empty() && password.back() == '\r') password.pop_back();
  return password;
}

// A file only this user can read: the password and what the signer trusts.
void WritePrivate(const fs::path& file, const std::string& bytes) {
  {
    // The inner scope closes the stream before chmod changes the mode.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + file.string());
  }
  chmod(file.c_str(), S_IRUSR | S_IWUSR);
}

std::string TimeText(const ASN1_TIME* time) {
  // A memory BIO collects the printed time; its data is not NUL-terminated, so the length comes
  // from BIO_get_mem_data.
  const BioPtr bio(BIO_new(BIO_s_mem()));
  ASN1_TIME_print(bio.get(), time);
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<std::size_t>(size));
}

std::string Pem(X509* certificate) {
  const BioPtr bio(BIO_new(BIO_s_mem()));
  PEM_write_bio_X509(bio.get(), certificate);
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<std::size_t>(size));
}

// Why this certificate cannot sign code at `now`; empty when it can.
std::string CertificateProblem(X509* certificate, std::int64_t now) {
  // X509_cmp_time is negative when the field lies before `at`. So a notAfter before now means
  // expired, and a notBefore after now means not yet valid.
  time_t at = static_cast<time_t>(now);
  if (X509_cmp_time(X509_get0_notAfter(certificate), &at) < 0) {
    return "the certificate expired on " + TimeText(X509_get0_notAfter(certificate));
  }
  if (X509_cmp_time(X509_get0_notBefore(certificate), &at) > 0) {
    return "the certificate is not valid before " + TimeText(X509_get0_notBefore(certificate));
  }
  // Each usage test applies only when the flags say that extension is present.
  const uint32_t flags = X509_get_extension_flags(certificate);
  // Without these extensions a certificate is good for any use, as Windows reads it.
  if ((flags & EXFLAG_XKUSAGE) != 0 && (X509_get_extended_key_usage(certificate) & XKU_CODE_SIGN) == 0) {
    return "the certificate cannot sign code: its extended key usage lacks code signing";
  }
  if ((flags & EXFLAG_KUSAGE) != 0 && (X509_get_key_usage(certificate) & KU_DIGITAL_SIGNATURE) == 0) {
    return "the certificate cannot sign code: its key usage lacks digital signature";
  }
  return "";
}

std::string SubjectText(X509* certificate) {
  char name[512];
  // X509_NAME_oneline cuts the subject to fit the 512-byte buffer.
  X509_NAME_oneline(X509_get_subject_name(certificate), name, sizeof name);
  return std::string(name) + ", valid until " + TimeText(X509_get0_notAfter(certificate));
}

}  // namespace

CodeSigner::CodeSigner(const SigningRequest& request, const fs::path& work, std::int64_t now)
    : request_(request), password_(work / "password"), trusted_(work / "trusted.pem") {
  const std::string password = ReadPassword(request.passwordFile);
  const BioPtr in(BIO_new_file(request.certificate.c_str(), "rb"));
  if (!in) throw std::runtime_error("cannot read the certificate " + request.certificate.string());
  // Reads the file as DER-encoded PKCS#12.
  const Pkcs12Ptr p12(d2i_PKCS12_bio(in.get(), nullptr));
  if (!p12) {
    throw std::runtime_error(request.certificate.string() + " is not a PKCS#12 file" + OpenSslReason());
  }
  EVP_PKEY* rawKey = nullptr;
  X509* rawCertificate = nullptr;
  STACK_OF(X509)* rawChain = nullptr;
  // On success the key, certificate and chain belong to the caller; they are wrapped at once
  // below.
  if (PKCS12_parse(p12.get(), password.c_str(), &rawKey, &rawCertificate, &rawChain) != 1) {
    throw std::runtime_error("cannot open " + request.certificate.string() +
                             ": wrong password or a damaged file" + OpenSslReason());
  }
  const KeyPtr key(rawKey);
  const X509Ptr certificate(rawCertificate);
  const CertStackPtr chain(rawChain);
  if (!key || !certificate) {
    throw std::runtime_error(request.certificate.string() + " holds no private key with its certificate");
  }
  if (X509_check_private_key(certificate.get(), key.get()) != 1) {
    // Clears the queue so this error does not surface in a later OpenSslReason.
    ERR_clear_error();
    throw std::runtime_error(request.certificate.string() + ": the private key does not belong to the certificate");
  }
  const std::string problem = CertificateProblem(certificate.get(), now);
  if (!problem.empty()) throw std::runtime_error(request.certificate.string() + ": " + problem);
  // The subject is kept only for a certificate that passed every check.
  subject_ = SubjectText(certificate.get());

  // The signature verifies against this certificate and its chain, and
  // against the authorities this machine trusts.
  std::string trusted = Pem(certificate.get());
  // The chain is null when the file holds no further certificates.
  for (int i = 0; chain && i < sk_X509_num(chain.get()); ++i) trusted += Pem(sk_X509_value(chain.get(), i));
  // When this bundle is missing, the stream fails and nothing is appended; verification then
  // trusts only the certificate and its chain.
  std::ifstream system("/etc/ssl/certs/ca-certificates.crt", std::ios::binary);
  trusted.append(std::istreambuf_iterator<char>(system), std::istreambuf_iterator<char>());
  // Both files are written last, only once every check above has passed.
  WritePrivate(trusted_, trusted);
  WritePrivate(password_, password);
}

void CodeSigner::Sign(const fs::path& program, const fs::path& signedCopy, std::int64_t signingTime) const {
  // A given signing time makes the signature, like the image, the same bytes
  // each time; Windows judges an untimestamped signature at the time it checks.
  std::vector<std::string> command = {"osslsigncode", "sign", "-pkcs12", request_.certificate.string(),
                                      "-readpass", password_.string(), "-h", "sha256",
                                      "-time", std::to_string(signingTime)};
  // -ts is added only when a timestamp server was given.
  if (!request_.timestampUrl.empty()) {
    command.insert(command.end(), {"-ts", request_.timestampUrl});
  }
  command.insert(command.end(), {"-in", program.string(), "-out", signedCopy.string()});
  const ChildResult result = RunChild(command);
  // The combined output of osslsigncode is shown so the publisher sees its own reason.
  if (result.exitCode != 0) {
    throw std::runtime_error("osslsigncode could not sign " + program.string() + ":\n" + result.output);
  }
}

std::string CodeSigner::VerifyProblem(const fs::path& program) const {
  // Verifies against the bundle the constructor wrote. Any nonzero exit, including -1 when
  // osslsigncode cannot start, counts as a failure.
  const ChildResult result =
      RunChild({"osslsigncode", "verify", "-in", program.string(), "-CAfile", trusted_.string()});
  if (result.exitCode == 0) return "";
  return "the signature of " + program.string() + " does not verify:\n" + result.output;
}
