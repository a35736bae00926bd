#include "platform/os/protezione_segreti.hpp"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/os/registro_utente.hpp"

namespace kal::os {

namespace {

constexpr std::size_t BYTE_CHIAVE = 32;
constexpr std::size_t BYTE_NONCE = 12;
constexpr std::size_t BYTE_ETICHETTA = 16;
using Chiave = std::array<unsigned char, BYTE_CHIAVE>;

struct LiberaContesto {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Contesto = std::unique_ptr<EVP_CIPHER_CTX, LiberaContesto>;

// Reads exactly the key's bytes from an open descriptor.
bool leggiChiave(int fd, Chiave& chiave) {
    std::size_t letti = 0;
    while (letti < chiave.size()) {
        const ssize_t n = read(fd, chiave.data() + letti, chiave.size() - letti);
        if (n <= 0) return false;
        letti += static_cast<std::size_t>(n);
    }
    return true;
}

// The user's key: read from "chiave_segreti" of his configuration folder, or made there (0600)
// when it does not exist yet and `crea` is set. A key file others may read is not used.
std::optional<Chiave> chiaveUtente(bool crea) {
    const std::string cartella = fnCartellaImpostazioniUtente();
    if (cartella.empty()) return std::nullopt;
    const std::string file = cartella + "/chiave_segreti";
    Chiave chiave{};
    int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        const bool sicura = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == getuid() &&
                            (st.st_mode & 077) == 0;
        const bool letta = sicura && leggiChiave(fd, chiave);
        close(fd);
        if (letta) return chiave;
        return std::nullopt;
    }
    if (!crea || errno != ENOENT) return std::nullopt;
    std::error_code e;
    std::filesystem::create_directories(cartella, e);
    if (RAND_bytes(chiave.data(), static_cast<int>(chiave.size())) != 1) return std::nullopt;
    fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Another process made it first: use that one.
        return errno == EEXIST ? chiaveUtente(false) : std::nullopt;
    }
    const bool scritta =
        write(fd, chiave.data(), chiave.size()) == static_cast<ssize_t>(chiave.size());
    close(fd);
    if (!scritta) {
        unlink(file.c_str());
        return std::nullopt;
    }
    return chiave;
}

std::string base64(const std::vector<unsigned char>& dati) {
    std::string testo(4 * ((dati.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(testo.data()), dati.data(),
                                  static_cast<int>(dati.size()));
    testo.resize(static_cast<std::size_t>(n));
    return testo;
}

std::optional<std::vector<unsigned char>> daBase64(std::string_view testo) {
    if (testo.empty() || testo.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> dati(testo.size() / 4 * 3);
    const int n = EVP_DecodeBlock(dati.data(), reinterpret_cast<const unsigned char*>(testo.data()),
                                  static_cast<int>(testo.size()));
    if (n < 0) return std::nullopt;
    std::size_t lunghezza = static_cast<std::size_t>(n);
    // The block decoder counts the padding as zero bytes.
    for (auto it = testo.rbegin(); it != testo.rend() && *it == '='; ++it)
        --lunghezza;
    dati.resize(lunghezza);
    return dati;
}

}  // namespace

std::string fnProteggiSegreto(std::string_view segreto) {
    if (segreto.empty()) return {};
    const auto chiave = chiaveUtente(true);
    if (!chiave) return {};
    std::vector<unsigned char> dati(BYTE_NONCE + segreto.size() + BYTE_ETICHETTA);
    if (RAND_bytes(dati.data(), BYTE_NONCE) != 1) return {};
    Contesto c(EVP_CIPHER_CTX_new());
    int n = 0;
    int fine = 0;
    if (!c ||
        EVP_EncryptInit_ex(c.get(), EVP_aes_256_gcm(), nullptr, chiave->data(), dati.data()) != 1 ||
        EVP_EncryptUpdate(c.get(), dati.data() + BYTE_NONCE, &n,
                          reinterpret_cast<const unsigned char*>(segreto.data()),
                          static_cast<int>(segreto.size())) != 1 ||
        EVP_EncryptFinal_ex(c.get(), dati.data() + BYTE_NONCE + n, &fine) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_GET_TAG, BYTE_ETICHETTA,
                            dati.data() + BYTE_NONCE + segreto.size()) != 1)
        return {};
    return base64(dati);
}

std::optional<std::string> fnSvelaSegreto(std::string_view protetto) {
    const auto dati = daBase64(protetto);
    if (!dati || dati->size() < BYTE_NONCE + BYTE_ETICHETTA) return std::nullopt;
    const auto chiave = chiaveUtente(false);
    if (!chiave) return std::nullopt;
    const std::size_t lunghezza = dati->size() - BYTE_NONCE - BYTE_ETICHETTA;
    std::vector<unsigned char> etichetta(dati->end() - BYTE_ETICHETTA, dati->end());
    std::string segreto(lunghezza, '\0');
    Contesto c(EVP_CIPHER_CTX_new());
    int n = 0;
    int fine = 0;
    if (!c ||
        EVP_DecryptInit_ex(c.get(), EVP_aes_256_gcm(), nullptr, chiave->data(), dati->data()) !=
            1 ||
        EVP_DecryptUpdate(c.get(), reinterpret_cast<unsigned char*>(segreto.data()), &n,
                          dati->data() + BYTE_NONCE, static_cast<int>(lunghezza)) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_SET_TAG, BYTE_ETICHETTA, etichetta.data()) != 1 ||
        EVP_DecryptFinal_ex(c.get(), reinterpret_cast<unsigned char*>(segreto.data()) + n, &fine) !=
            1)
        return std::nullopt;
    return segreto;
}

}  // namespace kal::os
