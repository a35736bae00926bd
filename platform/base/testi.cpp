/*
 * Trims, joins, upper-cases and formats text fields, and turns what the process prints into UTF-8.
 * conSeparatori gives amounts and number fields their Italian form, while sequenzaUtf8 decides
 * what counts as UTF-8 for both the converter accodaUtf8 and the check utf8Valido.
 * usciteStandardUtf8 replaces stdout and stderr with streams whose write function is
 * scriviConvertito, and points the C++ streams at the same FILE objects. Each of the two streams
 * has a heap state holding the bytes of a cut sequence; that state must outlive the stream,
 * because the exit handler chiudiUscite flushes first and then writes what is still held.
 */
#include "platform/base/testi.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

#include "platform/base/messaggi.hpp"
#include "platform/base/testo_numerico.hpp"
#include "platform/core/cp1252.hpp"

namespace kal::base {

namespace {

// The result is a view into the caller's buffer, so it must be used before that buffer changes.
// The text ends at n characters or at an earlier zero byte, and blanks are the one character
// trimmed: a tab stays.
std::string_view senzaBianchi(const char* t, int n) {
    if (t == nullptr || n <= 0) return {};
    std::string_view v(t, strnlen(t, static_cast<size_t>(n)));
    size_t inizio = v.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    size_t fine = v.find_last_not_of(' ');
    return v.substr(inizio, fine - inizio + 1);
}

// Works on unsigned values, since accented letters lie above 0x7F and would be negative as signed
// char. For example 0xE8 becomes 0xC8, while 0xDF stays as it is because it lies below the 0xE0
// range.
unsigned char maiuscola1252(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
    // Latin-1 letters: U+00E0..U+00FE map 0x20 lower, except the division sign.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
    // These four capitals do not lie 0x20 below their small letters, so the subtraction above
    // cannot reach them.
    switch (c) {
        case 0x9A:
            return 0x8A;  // s caron
        case 0x9C:
            return 0x8C;  // oe
        case 0x9E:
            return 0x8E;  // z caron
        case 0xFF:
            return 0x9F;  // y diaeresis
        default:
            return c;
    }
}

// "-1234567.5" with separators: "-1.234.567,5".
std::string conSeparatori(const std::string& numero, bool migliaia) {
    // The sign is set aside so that it does not count as a digit when the groups of three are
    // formed.
    size_t inizio = numero[0] == '-' ? 1 : 0;
    size_t punto = numero.find('.');
    std::string interi =
        numero.substr(inizio, (punto == std::string::npos ? numero.size() : punto) - inizio);
    std::string r = inizio ? "-" : "";
    for (size_t i = 0; i < interi.size(); ++i) {
        // A separator goes in where a multiple of three digits is still to come: with the seven
        // digits of 1234567 that is before index 1 (six left) and index 4 (three left). The test i
        // > 0 keeps one from opening a number such as 123456.
        if (migliaia && i > 0 && (interi.size() - i) % 3 == 0) r += '.';
        r += interi[i];
    }
    if (punto != std::string::npos) r += ',' + numero.substr(punto + 1);
    return r;
}

}  // namespace

int FieldCat(const char* a, int la, const char* b, int lb, char* out, int lo) {
    if (out == nullptr || lo <= 0) return 0;
    std::string_view x = senzaBianchi(a, la), y = senzaBianchi(b, lb);
    // The joined text is built in a string of its own, so `out` may be the same memory as a or b.
    std::string unito(x);
    if (!x.empty() && !y.empty()) unito += ' ';
    unito += y;
    // Joining "AB" and "CDEF" into a field of five gives "AB CD"; into a field of nine it gives
    // "AB CDEF" and two blanks.
    size_t n = std::min(unito.size(), static_cast<size_t>(lo));
    std::memcpy(out, unito.data(), n);
    std::memset(out + n, ' ', static_cast<size_t>(lo) - n);
    return 0;
}

int strconv(char* testo, int offset, int lunghezza, int modo) {
    if (testo == nullptr || offset < 0 || lunghezza < 0 || modo != 1) {
        segnalaDiagnostica("strconv: modo " + std::to_string(modo) + " non previsto");
        return -1;
    }
    // Neither the offset nor the length is compared with the end of the text, and a zero byte does
    // not stop the loop: the caller must pass a range that lies inside its buffer.
    auto p = reinterpret_cast<unsigned char*>(testo + offset);
    for (int i = 0; i < lunghezza; ++i)
        p[i] = maiuscola1252(p[i]);
    return 0;
}

int FormatStr(char* testo, int modo, int larghezza, int decimali) {
    if (testo == nullptr || (modo != 5 && modo != 105)) {
        segnalaDiagnostica("FormatStr: modo " + std::to_string(modo) + " non previsto");
        return -1;
    }
    // Width 0 means that the text is read up to its terminator. A blank text is read as zero and
    // so gets formatted instead of being refused.
    std::optional<core::Dec> v = leggiTestoNumerico(testo, 0);
    if (!v) return -1;
    size_t lunghezza = std::strlen(testo);
    decimali = std::clamp(decimali, 0, core::Dec::DECIMALI);
    std::string numero = v->testo(decimali);
    std::string forma = conSeparatori(numero, true);
    // In a text of seven characters 1234.50 does not fit as "1.234,50", which takes eight, but
    // does as "1234,50".
    if (forma.size() > lunghezza) forma = conSeparatori(numero, false);
    if (forma.size() > lunghezza) return 1;
    // Blanks and number together fill exactly the old length, so the terminator stays in place.
    // The text is first written here, after the last early return, which is why a refused number
    // leaves it unchanged.
    std::memset(testo, ' ', lunghezza - forma.size());
    std::memcpy(testo + (lunghezza - forma.size()), forma.data(), forma.size());
    return 0;
}

namespace {

// The length of the well-formed UTF-8 sequence at the start of `t` (overlong forms, surrogates
// and code points above U+10FFFF are not well formed); 0 when there is none; -1 when `t` ends in
// the middle of what would be one.
int sequenzaUtf8(std::string_view t) {
    // `t` must hold at least one byte, because the first is read without a check.
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    const unsigned char c = b(0);
    int lunghezza = 0;
    // The bounds of the second byte, narrowed below for four lead bytes; later bytes use the full
    // 0x80 to 0xBF.
    unsigned char minimo = 0x80;
    unsigned char massimo = 0xBF;
    // 0xC0 and 0xC1 could only start overlong forms, so the two-byte leads begin at 0xC2.
    if (c >= 0xC2 && c <= 0xDF) {
        lunghezza = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        lunghezza = 3;
        if (c == 0xE0) minimo = 0xA0;
        if (c == 0xED) massimo = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        lunghezza = 4;
        if (c == 0xF0) minimo = 0x90;
        if (c == 0xF4) massimo = 0x8F;
    } else {
        return 0;
    }
    for (int i = 1; i < lunghezza; ++i) {
        // The end is tested byte by byte, so a wrong byte is found before the text is called cut:
        // E2 82 gives -1, but E2 41 gives 0.
        if (static_cast<std::size_t>(i) >= t.size()) return -1;
        const unsigned char d = b(static_cast<std::size_t>(i));
        if (d < (i == 1 ? minimo : 0x80) || d > (i == 1 ? massimo : 0xBF)) return 0;
    }
    return lunghezza;
}

// Converts `t` into `out`; the bytes at its end that may start a sequence the next piece
// completes are left out when `aperto`, and their count returned.
std::size_t accodaUtf8(std::string_view t, std::string& out, bool aperto) {
    std::size_t i = 0;
    while (i < t.size()) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        const int n = sequenzaUtf8(t.substr(i));
        // What is left here is a lead byte and at most two continuation bytes, which is why the
        // stream state needs room for no more than three.
        if (n == -1 && aperto) return t.size() - i;
        if (n > 0) {
            out.append(t.substr(i, static_cast<std::size_t>(n)));
            i += static_cast<std::size_t>(n);
        } else {
            // One byte is converted and the scan resumes at the next, so a byte that merely looked
            // like a lead does not swallow its neighbours: E8 followed by a blank gives "è" and
            // the blank.
            out += core::cp1252AUtf8(t.substr(i, 1));
            ++i;
        }
    }
    return 0;
}

// A standard stream's way to its descriptor: the bytes converted, with at most three bytes of a
// sequence cut by the stream's buffer kept until the next piece.
struct UscitaConvertita {
    int descrittore;
    char sospesi[4] = {};
    std::size_t numeroSospesi = 0;
};

// write may take part of the data or be interrupted by a signal, so it is repeated from where it
// stopped. A result of zero counts as failure, which keeps the loop from running forever.
bool scriviTutto(int descrittore, const std::string& testo) {
    std::size_t fatto = 0;
    while (fatto < testo.size()) {
        const ssize_t n = ::write(descrittore, testo.data() + fatto, testo.size() - fatto);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        fatto += static_cast<std::size_t>(n);
    }
    return true;
}

ssize_t scriviConvertito(void* cookie, const char* dati, size_t dimensione) {
    auto* u = static_cast<UscitaConvertita*>(cookie);
    // The held bytes go in front of the new ones. If "è" arrives as C3 at the end of one piece and
    // A8 at the start of the next, the two meet again here.
    std::string pezzo(u->sospesi, u->numeroSospesi);
    pezzo.append(dati, dimensione);
    std::string convertito;
    convertito.reserve(pezzo.size() + pezzo.size() / 8);
    const std::size_t resto = accodaUtf8(pezzo, convertito, true);
    std::memcpy(u->sospesi, pezzo.data() + (pezzo.size() - resto), resto);
    u->numeroSospesi = resto;
    if (!scriviTutto(u->descrittore, convertito)) return -1;
    // stdio counts the bytes it handed over, so the result is the size of the input and not that
    // of the converted text, which may be longer.
    return static_cast<ssize_t>(dimensione);
}

// The cut sequence left at the end of the output is a code page 1252 text after all.
void chiudiSospesi(UscitaConvertita* u) {
    if (u == nullptr || u->numeroSospesi == 0) return;
    std::string convertito;
    accodaUtf8(std::string_view(u->sospesi, u->numeroSospesi), convertito, false);
    u->numeroSospesi = 0;
    scriviTutto(u->descrittore, convertito);
}

// std::cout and std::cerr over the converted streams.
class BufferStdio : public std::streambuf {
  public:
    // No put area is set, so characters go straight to the FILE. Output from printf and std::cout
    // then shares one buffer and keeps its order.
    explicit BufferStdio(std::FILE* flusso) : flusso_(flusso) {}

  protected:
    int_type overflow(int_type c) override {
        // An end-of-file argument carries no character to write; not_eof reports success.
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        return std::fputc(traits_type::to_char_type(c), flusso_) == EOF ? traits_type::eof() : c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        return static_cast<std::streamsize>(
            std::fwrite(s, 1, static_cast<std::size_t>(n), flusso_));
    }
    int sync() override { return std::fflush(flusso_) == 0 ? 0 : -1; }

  private:
    std::FILE* flusso_;
};

// Also the mark that the streams are installed: usciteStandardUtf8 returns at once when this is
// set.
UscitaConvertita* uscitaOut = nullptr;
UscitaConvertita* uscitaErr = nullptr;

void chiudiUscite() {
    // The flush must come first, since it sends the last buffered bytes through scriviConvertito
    // and may itself leave a cut sequence behind.
    std::fflush(stdout);
    std::fflush(stderr);
    chiudiSospesi(uscitaOut);
    chiudiSospesi(uscitaErr);
}

std::FILE* apriConvertito(UscitaConvertita*& uscita, int descrittore, int modo) {
    uscita = new UscitaConvertita{descrittore};
    // The close function stays null, so fclose does not free the state; whoever closes the stream
    // has to delete it.
    cookie_io_functions_t funzioni{};
    funzioni.write = &scriviConvertito;
    std::FILE* flusso = fopencookie(uscita, "w", funzioni);
    if (flusso == nullptr) {
        delete uscita;
        uscita = nullptr;
        return nullptr;
    }
    std::setvbuf(flusso, nullptr, modo, modo == _IONBF ? 0 : BUFSIZ);
    return flusso;
}

}  // namespace

std::string importoVisualizzato(core::Dec valore, int decimali) {
    // Rounding comes before grouping, so 999.999 with 2 decimals becomes 1000.00 and then
    // "1.000,00".
    return conSeparatori(valore.testo(decimali), true);
}

std::string testoUtf8(std::string_view testo) {
    std::string out;
    out.reserve(testo.size() + testo.size() / 8);
    // The text is complete, so a sequence cut at its end is converted byte by byte instead of
    // being held back.
    accodaUtf8(testo, out, false);
    return out;
}

bool utf8Valido(std::string_view testo) {
    for (std::size_t i = 0; i < testo.size();) {
        if (static_cast<unsigned char>(testo[i]) < 0x80) {
            ++i;
            continue;
        }
        const int n = sequenzaUtf8(testo.substr(i));
        // A sequence cut by the end of the text (-1) is refused like a malformed one (0). An empty
        // text is valid.
        if (n <= 0) return false;
        i += static_cast<std::size_t>(n);
    }
    return true;
}

bool aiutoRichiesto(int argc, char** argv, const char* aiuto) {
    // Index 0 is skipped because it holds the program's name. The whole argument must match, and
    // the text is printed once even if both forms are given.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(aiuto, stdout);
            std::fflush(stdout);
            return true;
        }
    }
    return false;
}

void usciteStandardUtf8() {
    if (uscitaOut != nullptr) return;
    // Whatever the old streams still buffer must go out before the new ones write to the same
    // descriptors.
    std::fflush(stdout);
    std::fflush(stderr);
    // Line by line also into a file or a pipe, so that the output's lines and the standard
    // error's keep their order there as on the terminal.
    std::FILE* out = apriConvertito(uscitaOut, STDOUT_FILENO, _IOLBF);
    std::FILE* err = apriConvertito(uscitaErr, STDERR_FILENO, _IONBF);
    if (out == nullptr || err == nullptr) {
        // Without the streams the output stays as it was.
        if (out != nullptr) std::fclose(out);
        if (err != nullptr) std::fclose(err);
        delete uscitaOut;
        delete uscitaErr;
        uscitaOut = nullptr;
        uscitaErr = nullptr;
        return;
    }
    stdout = out;
    stderr = err;
    // Flushed before the buffers are exchanged, so that nothing stays behind in the old ones.
    std::cout.flush();
    std::cerr.flush();
    // The two buffers are not deleted, because the C++ streams go on using them until the process
    // ends.
    std::cout.rdbuf(new BufferStdio(out));
    std::cerr.rdbuf(new BufferStdio(err));
    std::clog.rdbuf(std::cerr.rdbuf());
    std::atexit(&chiudiUscite);
}

}  // namespace kal::base
