#pragma once
// Authenticode signing of setup.exe with the publisher's PKCS#12 certificate,
// through osslsigncode; the certificate is judged first, so a certificate
// that cannot sign code or has expired is told plainly, not as a signature
// Windows later refuses.
#include <cstdint>
#include <filesystem>
#include <string>

struct SigningRequest {
  std::filesystem::path certificate;   // CERT.p12
  std::filesystem::path passwordFile;  // its password on the first line
  std::string timestampUrl;            // an RFC 3161 server; empty for none
};

class CodeSigner {
 public:
  // Reads the certificate; `work` is a private folder for the password and
  // the certificates a verification trusts. Throws std::runtime_error with
  // the reason a publisher can act on.
  CodeSigner(const SigningRequest& request, const std::filesystem::path& work, std::int64_t now);

  // Signs a copy of `program` as `signedCopy` (SHA-256), recording `signingTime`
  // (seconds since 1970) as the time of signing; `program` is only read.
  void Sign(const std::filesystem::path& program, const std::filesystem::path& signedCopy,
            std::int64_t signingTime) const;
  // Empty when `program`'s signature verifies against this certificate; else why not.
  std::string VerifyProblem(const std::filesystem::path& program) const;
  // "CN=…, valid until …" for the summary.
  const std::string& Subject() const { return subject_; }

 private:
  SigningRequest request_;
  std::filesystem::path password_;
  std::filesystem::path trusted_;
  std::string subject_;
};
