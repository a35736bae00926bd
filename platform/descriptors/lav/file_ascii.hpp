#pragma once
// The lines of the fixed-width declaration file that another payroll program writes for the
// import: the sender "MIT_", the company "AZI_" (closed by "AZI_END") and the worker "IND_". Every
// field is a character field at a fixed place, one byte per character; how its characters become
// a value is the field's reading rule. The three layouts tile their lines without gaps or
// overlaps, which the compiler checks.

#include <cstdint>
#include <span>
#include <string_view>

namespace kal::pds::file_ascii {

// How a field's characters become a value.
enum class Lettura : uint8_t {
    Testo,      // the characters as they stand
    Maiuscolo,  // as text, in upper case from the moment the line is read (tax codes)
    Intero,     // a whole number; blank gives 0
    Importo,    // an amount with a decimal comma; blank gives 0
    Numero,     // the leading numeric part, blanks skipped, "." as the decimal point
    Data,       // day, month and year in eight digits; blank or impossible gives no date
};

struct CampoRiga {
    std::string_view nome;
    uint16_t offset;
    uint16_t lunghezza;
    Lettura lettura;
};

struct TracciatoRiga {
    std::string_view identificativo;
    int lunghezza;
    std::span<const CampoRiga> campi;
};

void erroreTracciatoNonContiguo();

// True when the fields, in their order, cover the line from its first to its last character
// exactly once; otherwise the build stops. (That no name repeats is checked by the tests: the
// comparison of every pair of 444 names is beyond what a compiler evaluates while compiling.)
consteval bool tracciatoContiguo(const TracciatoRiga& t) {
    int atteso = 0;
    for (const CampoRiga& c : t.campi) {
        if (c.offset != atteso || c.lunghezza < 1) erroreTracciatoNonContiguo();
        atteso = c.offset + c.lunghezza;
    }
    if (atteso != t.lunghezza) erroreTracciatoNonContiguo();
    return true;
}

// The sender line "MIT_".
namespace riga_mit {
inline constexpr CampoRiga ID_RIGA{"ID_RIGA", 0, 4, Lettura::Testo};
inline constexpr CampoRiga CFPERSONAMITTENTE{"CFPERSONAMITTENTE", 4, 16, Lettura::Maiuscolo};
inline constexpr CampoRiga RAGSOCMITTENTE{"RAGSOCMITTENTE", 20, 50, Lettura::Testo};
inline constexpr CampoRiga CFMITTENTE{"CFMITTENTE", 70, 16, Lettura::Maiuscolo};
inline constexpr CampoRiga CFSOFTWAREHOUSE{"CFSOFTWAREHOUSE", 86, 16, Lettura::Maiuscolo};
inline constexpr CampoRiga SEDEINPS{"SEDEINPS", 102, 6, Lettura::Testo};
inline constexpr CampoRiga campi[] = {ID_RIGA,    CFPERSONAMITTENTE, RAGSOCMITTENTE,
                                      CFMITTENTE, CFSOFTWAREHOUSE,   SEDEINPS};
inline constexpr TracciatoRiga tracciato{"MIT_", 108, campi};
static_assert(tracciatoContiguo(tracciato));
}  // namespace riga_mit

// The company line "AZI_".
namespace riga_azi {
inline constexpr CampoRiga ID_RIGA{"ID_RIGA", 0, 4, Lettura::Testo};
inline constexpr CampoRiga CFAZIENDA{"CFAZIENDA", 4, 16, Lettura::Maiuscolo};
inline constexpr CampoRiga RAGSOCAZIENDA{"RAGSOCAZIENDA", 20, 40, Lettura::Testo};
inline constexpr CampoRiga NOMEAZIENDA{"NOMEAZIENDA", 60, 25, Lettura::Testo};
inline constexpr CampoRiga PIVA{"PIVA", 85, 11, Lettura::Testo};
inline constexpr CampoRiga CSC{"CSC", 96, 5, Lettura::Testo};
inline constexpr CampoRiga CA{"CA", 101, 8, Lettura::Testo};
inline constexpr CampoRiga CAP{"CAP", 109, 5, Lettura::Testo};
inline constexpr CampoRiga ISTAT{"ISTAT", 114, 5, Lettura::Testo};
inline constexpr CampoRiga campi[] = {ID_RIGA, CFAZIENDA, RAGSOCAZIENDA, NOMEAZIENDA, PIVA,
                                      CSC,     CA,        CAP,           ISTAT};
inline constexpr TracciatoRiga tracciato{"AZI_", 119, campi};
static_assert(tracciatoContiguo(tracciato));
}  // namespace riga_azi

// The worker line "IND_": pay data, six weeks of 60 characters from 182, nineteen crediting rows of
// 15 from 542, the previous month's data from 827 (its weeks from 867, its rows from 1227) and the
// last fields from 1512.
namespace riga_ind {
inline constexpr CampoRiga ID_RIGA{"ID_RIGA", 0, 4, Lettura::Testo};
inline constexpr CampoRiga TR_LAV{"TR_LAV", 4, 1, Lettura::Testo};
inline constexpr CampoRiga ANNODENUNCIA{"ANNODENUNCIA", 5, 4, Lettura::Intero};
inline constexpr CampoRiga MESEDENUNCIA{"MESEDENUNCIA", 9, 2, Lettura::Intero};
inline constexpr CampoRiga MATRICOLA{"MATRICOLA", 11, 10, Lettura::Testo};
inline constexpr CampoRiga CFLAVORATORE{"CFLAVORATORE", 21, 16, Lettura::Maiuscolo};
inline constexpr CampoRiga COGNOME{"COGNOME", 37, 30, Lettura::Testo};
inline constexpr CampoRiga NOME{"NOME", 67, 20, Lettura::Testo};
inline constexpr CampoRiga ELIMINA{"ELIMINA", 87, 1, Lettura::Testo};
inline constexpr CampoRiga DIP_QUALIFICA1{"DIP_QUALIFICA1", 88, 1, Lettura::Testo};
inline constexpr CampoRiga DIP_QUALIFICA2{"DIP_QUALIFICA2", 89, 1, Lettura::Testo};
inline constexpr CampoRiga DIP_QUALIFICA3{"DIP_QUALIFICA3", 90, 1, Lettura::Testo};
inline constexpr CampoRiga TIPOCONTRIBUZIONE{"TIPOCONTRIBUZIONE", 91, 2, Lettura::Testo};
inline constexpr CampoRiga CODICECOMUNE{"CODICECOMUNE", 93, 4, Lettura::Testo};
inline constexpr CampoRiga CODICECONTRATTO{"CODICECONTRATTO", 97, 3, Lettura::Testo};
inline constexpr CampoRiga TFR{"TFR", 100, 9, Lettura::Importo};
inline constexpr CampoRiga GIORNOASSUNZIONE{"GIORNOASSUNZIONE", 109, 2, Lettura::Intero};
inline constexpr CampoRiga TIPOASSUNZIONE{"TIPOASSUNZIONE", 111, 2, Lettura::Testo};
inline constexpr CampoRiga GIORNOCESSAZIONE{"GIORNOCESSAZIONE", 113, 2, Lettura::Intero};
inline constexpr CampoRiga TIPOCESSAZIONE{"TIPOCESSAZIONE", 115, 2, Lettura::Testo};
inline constexpr CampoRiga TABELLAANF{"TABELLAANF", 117, 3, Lettura::Testo};
inline constexpr CampoRiga NCOMPONENTIANF{"NCOMPONENTIANF", 120, 2, Lettura::Intero};
inline constexpr CampoRiga CLASSEANF{"CLASSEANF", 122, 2, Lettura::Intero};
inline constexpr CampoRiga TIPORAPPORTO{"TIPORAPPORTO", 124, 2, Lettura::Testo};
inline constexpr CampoRiga CODICEATTIVITA{"CODICEATTIVITA", 126, 2, Lettura::Testo};
inline constexpr CampoRiga IMPONIBILE{"IMPONIBILE", 128, 9, Lettura::Importo};
inline constexpr CampoRiga ALIQUOTA{"ALIQUOTA", 137, 4, Lettura::Testo};
inline constexpr CampoRiga ALTRAASSICURAZIONE{"ALTRAASSICURAZIONE", 141, 3, Lettura::Testo};
inline constexpr CampoRiga DAL{"DAL", 144, 8, Lettura::Data};
inline constexpr CampoRiga AL{"AL", 152, 8, Lettura::Data};
inline constexpr CampoRiga CODICECALAMITA{"CODICECALAMITA", 160, 2, Lettura::Testo};
inline constexpr CampoRiga CODICECERTIFICAZIONE{"CODICECERTIFICAZIONE", 162, 3, Lettura::Testo};
inline constexpr CampoRiga TIPOLAVORATORE{"TIPOLAVORATORE", 165, 2, Lettura::Testo};
inline constexpr CampoRiga IMPONIBILEINPS{"IMPONIBILEINPS", 167, 9, Lettura::Importo};
inline constexpr CampoRiga GIORNIRETRIBUITI{"GIORNIRETRIBUITI", 176, 3, Lettura::Numero};
inline constexpr CampoRiga SETTIMANEUTILI{"SETTIMANEUTILI", 179, 3, Lettura::Numero};
inline constexpr CampoRiga SETTIMPROGR1{"SETTIMPROGR1", 182, 2, Lettura::Numero};
inline constexpr CampoRiga SETTIMTIPOCOPER1{"SETTIMTIPOCOPER1", 184, 1, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_1{"SETTIMCOEVENTO1_1", 185, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_2{"SETTIMCOEVENTO1_2", 188, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_3{"SETTIMCOEVENTO1_3", 191, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_4{"SETTIMCOEVENTO1_4", 194, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_5{"SETTIMCOEVENTO1_5", 197, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_6{"SETTIMCOEVENTO1_6", 200, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_7{"SETTIMCOEVENTO1_7", 203, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_8{"SETTIMCOEVENTO1_8", 206, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_9{"SETTIMCOEVENTO1_9", 209, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_10{"SETTIMCOEVENTO1_10", 212, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_11{"SETTIMCOEVENTO1_11", 215, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_12{"SETTIMCOEVENTO1_12", 218, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_13{"SETTIMCOEVENTO1_13", 221, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_14{"SETTIMCOEVENTO1_14", 224, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_15{"SETTIMCOEVENTO1_15", 227, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_16{"SETTIMCOEVENTO1_16", 230, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_17{"SETTIMCOEVENTO1_17", 233, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_18{"SETTIMCOEVENTO1_18", 236, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO1_19{"SETTIMCOEVENTO1_19", 239, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMPROGR2{"SETTIMPROGR2", 242, 2, Lettura::Numero};
inline constexpr CampoRiga SETTIMTIPOCOPER2{"SETTIMTIPOCOPER2", 244, 1, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_1{"SETTIMCOEVENTO2_1", 245, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_2{"SETTIMCOEVENTO2_2", 248, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_3{"SETTIMCOEVENTO2_3", 251, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_4{"SETTIMCOEVENTO2_4", 254, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_5{"SETTIMCOEVENTO2_5", 257, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_6{"SETTIMCOEVENTO2_6", 260, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_7{"SETTIMCOEVENTO2_7", 263, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_8{"SETTIMCOEVENTO2_8", 266, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_9{"SETTIMCOEVENTO2_9", 269, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_10{"SETTIMCOEVENTO2_10", 272, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_11{"SETTIMCOEVENTO2_11", 275, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_12{"SETTIMCOEVENTO2_12", 278, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_13{"SETTIMCOEVENTO2_13", 281, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_14{"SETTIMCOEVENTO2_14", 284, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_15{"SETTIMCOEVENTO2_15", 287, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_16{"SETTIMCOEVENTO2_16", 290, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_17{"SETTIMCOEVENTO2_17", 293, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_18{"SETTIMCOEVENTO2_18", 296, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO2_19{"SETTIMCOEVENTO2_19", 299, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMPROGR3{"SETTIMPROGR3", 302, 2, Lettura::Numero};
inline constexpr CampoRiga SETTIMTIPOCOPER3{"SETTIMTIPOCOPER3", 304, 1, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_1{"SETTIMCOEVENTO3_1", 305, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_2{"SETTIMCOEVENTO3_2", 308, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_3{"SETTIMCOEVENTO3_3", 311, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_4{"SETTIMCOEVENTO3_4", 314, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_5{"SETTIMCOEVENTO3_5", 317, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_6{"SETTIMCOEVENTO3_6", 320, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_7{"SETTIMCOEVENTO3_7", 323, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_8{"SETTIMCOEVENTO3_8", 326, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_9{"SETTIMCOEVENTO3_9", 329, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_10{"SETTIMCOEVENTO3_10", 332, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_11{"SETTIMCOEVENTO3_11", 335, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_12{"SETTIMCOEVENTO3_12", 338, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_13{"SETTIMCOEVENTO3_13", 341, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_14{"SETTIMCOEVENTO3_14", 344, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_15{"SETTIMCOEVENTO3_15", 347, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_16{"SETTIMCOEVENTO3_16", 350, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_17{"SETTIMCOEVENTO3_17", 353, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_18{"SETTIMCOEVENTO3_18", 356, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO3_19{"SETTIMCOEVENTO3_19", 359, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMPROGR4{"SETTIMPROGR4", 362, 2, Lettura::Numero};
inline constexpr CampoRiga SETTIMTIPOCOPER4{"SETTIMTIPOCOPER4", 364, 1, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_1{"SETTIMCOEVENTO4_1", 365, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_2{"SETTIMCOEVENTO4_2", 368, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_3{"SETTIMCOEVENTO4_3", 371, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_4{"SETTIMCOEVENTO4_4", 374, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_5{"SETTIMCOEVENTO4_5", 377, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_6{"SETTIMCOEVENTO4_6", 380, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_7{"SETTIMCOEVENTO4_7", 383, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_8{"SETTIMCOEVENTO4_8", 386, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_9{"SETTIMCOEVENTO4_9", 389, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_10{"SETTIMCOEVENTO4_10", 392, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_11{"SETTIMCOEVENTO4_11", 395, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_12{"SETTIMCOEVENTO4_12", 398, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_13{"SETTIMCOEVENTO4_13", 401, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_14{"SETTIMCOEVENTO4_14", 404, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_15{"SETTIMCOEVENTO4_15", 407, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_16{"SETTIMCOEVENTO4_16", 410, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_17{"SETTIMCOEVENTO4_17", 413, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_18{"SETTIMCOEVENTO4_18", 416, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO4_19{"SETTIMCOEVENTO4_19", 419, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMPROGR5{"SETTIMPROGR5", 422, 2, Lettura::Numero};
inline constexpr CampoRiga SETTIMTIPOCOPER5{"SETTIMTIPOCOPER5", 424, 1, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_1{"SETTIMCOEVENTO5_1", 425, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_2{"SETTIMCOEVENTO5_2", 428, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_3{"SETTIMCOEVENTO5_3", 431, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_4{"SETTIMCOEVENTO5_4", 434, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_5{"SETTIMCOEVENTO5_5", 437, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_6{"SETTIMCOEVENTO5_6", 440, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_7{"SETTIMCOEVENTO5_7", 443, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_8{"SETTIMCOEVENTO5_8", 446, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_9{"SETTIMCOEVENTO5_9", 449, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_10{"SETTIMCOEVENTO5_10", 452, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_11{"SETTIMCOEVENTO5_11", 455, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_12{"SETTIMCOEVENTO5_12", 458, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_13{"SETTIMCOEVENTO5_13", 461, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_14{"SETTIMCOEVENTO5_14", 464, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_15{"SETTIMCOEVENTO5_15", 467, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_16{"SETTIMCOEVENTO5_16", 470, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_17{"SETTIMCOEVENTO5_17", 473, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_18{"SETTIMCOEVENTO5_18", 476, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO5_19{"SETTIMCOEVENTO5_19", 479, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMPROGR6{"SETTIMPROGR6", 482, 2, Lettura::Numero};
inline constexpr CampoRiga SETTIMTIPOCOPER6{"SETTIMTIPOCOPER6", 484, 1, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_1{"SETTIMCOEVENTO6_1", 485, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_2{"SETTIMCOEVENTO6_2", 488, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_3{"SETTIMCOEVENTO6_3", 491, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_4{"SETTIMCOEVENTO6_4", 494, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_5{"SETTIMCOEVENTO6_5", 497, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_6{"SETTIMCOEVENTO6_6", 500, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_7{"SETTIMCOEVENTO6_7", 503, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_8{"SETTIMCOEVENTO6_8", 506, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_9{"SETTIMCOEVENTO6_9", 509, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_10{"SETTIMCOEVENTO6_10", 512, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_11{"SETTIMCOEVENTO6_11", 515, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_12{"SETTIMCOEVENTO6_12", 518, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_13{"SETTIMCOEVENTO6_13", 521, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_14{"SETTIMCOEVENTO6_14", 524, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_15{"SETTIMCOEVENTO6_15", 527, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_16{"SETTIMCOEVENTO6_16", 530, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_17{"SETTIMCOEVENTO6_17", 533, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_18{"SETTIMCOEVENTO6_18", 536, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO6_19{"SETTIMCOEVENTO6_19", 539, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDCODEVENTO1{"ACCREDCODEVENTO1", 542, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA1{"ACCREDDIFFERENZA1", 545, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA1{"ACCREDSETTIMANA1", 554, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO2{"ACCREDCODEVENTO2", 557, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA2{"ACCREDDIFFERENZA2", 560, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA2{"ACCREDSETTIMANA2", 569, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO3{"ACCREDCODEVENTO3", 572, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA3{"ACCREDDIFFERENZA3", 575, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA3{"ACCREDSETTIMANA3", 584, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO4{"ACCREDCODEVENTO4", 587, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA4{"ACCREDDIFFERENZA4", 590, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA4{"ACCREDSETTIMANA4", 599, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO5{"ACCREDCODEVENTO5", 602, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA5{"ACCREDDIFFERENZA5", 605, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA5{"ACCREDSETTIMANA5", 614, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO6{"ACCREDCODEVENTO6", 617, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA6{"ACCREDDIFFERENZA6", 620, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA6{"ACCREDSETTIMANA6", 629, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO7{"ACCREDCODEVENTO7", 632, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA7{"ACCREDDIFFERENZA7", 635, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA7{"ACCREDSETTIMANA7", 644, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO8{"ACCREDCODEVENTO8", 647, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA8{"ACCREDDIFFERENZA8", 650, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA8{"ACCREDSETTIMANA8", 659, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO9{"ACCREDCODEVENTO9", 662, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA9{"ACCREDDIFFERENZA9", 665, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA9{"ACCREDSETTIMANA9", 674, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO10{"ACCREDCODEVENTO10", 677, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA10{"ACCREDDIFFERENZA10", 680, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA10{"ACCREDSETTIMANA10", 689, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO11{"ACCREDCODEVENTO11", 692, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA11{"ACCREDDIFFERENZA11", 695, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA11{"ACCREDSETTIMANA11", 704, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO12{"ACCREDCODEVENTO12", 707, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA12{"ACCREDDIFFERENZA12", 710, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA12{"ACCREDSETTIMANA12", 719, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO13{"ACCREDCODEVENTO13", 722, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA13{"ACCREDDIFFERENZA13", 725, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA13{"ACCREDSETTIMANA13", 734, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO14{"ACCREDCODEVENTO14", 737, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA14{"ACCREDDIFFERENZA14", 740, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA14{"ACCREDSETTIMANA14", 749, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO15{"ACCREDCODEVENTO15", 752, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA15{"ACCREDDIFFERENZA15", 755, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA15{"ACCREDSETTIMANA15", 764, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO16{"ACCREDCODEVENTO16", 767, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA16{"ACCREDDIFFERENZA16", 770, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA16{"ACCREDSETTIMANA16", 779, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO17{"ACCREDCODEVENTO17", 782, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA17{"ACCREDDIFFERENZA17", 785, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA17{"ACCREDSETTIMANA17", 794, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO18{"ACCREDCODEVENTO18", 797, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA18{"ACCREDDIFFERENZA18", 800, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA18{"ACCREDSETTIMANA18", 809, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO19{"ACCREDCODEVENTO19", 812, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA19{"ACCREDDIFFERENZA19", 815, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA19{"ACCREDSETTIMANA19", 824, 3, Lettura::Numero};
inline constexpr CampoRiga TIPOCONSOLIDAMENTO_MP{"TIPOCONSOLIDAMENTO_MP", 827, 1, Lettura::Testo};
inline constexpr CampoRiga CODICECOMUNE_MP{"CODICECOMUNE_MP", 828, 4, Lettura::Testo};
inline constexpr CampoRiga CODICECONTRATTO_MP{"CODICECONTRATTO_MP", 832, 3, Lettura::Testo};
inline constexpr CampoRiga TFR_MP{"TFR_MP", 835, 9, Lettura::Importo};
inline constexpr CampoRiga GIORNOASSUNZIONE_MP{"GIORNOASSUNZIONE_MP", 844, 2, Lettura::Intero};
inline constexpr CampoRiga TIPOASSUNZIONE_MP{"TIPOASSUNZIONE_MP", 846, 2, Lettura::Testo};
inline constexpr CampoRiga GIORNOCESSAZIONE_MP{"GIORNOCESSAZIONE_MP", 848, 2, Lettura::Intero};
inline constexpr CampoRiga TIPOCESSAZIONE_MP{"TIPOCESSAZIONE_MP", 850, 2, Lettura::Testo};
inline constexpr CampoRiga TABELLAANF_MP{"TABELLAANF_MP", 852, 3, Lettura::Testo};
inline constexpr CampoRiga NCOMPONENTIANF_MP{"NCOMPONENTIANF_MP", 855, 2, Lettura::Intero};
inline constexpr CampoRiga CLASSEANF_MP{"CLASSEANF_MP", 857, 2, Lettura::Intero};
inline constexpr CampoRiga TIPOLAVORATORE_MP{"TIPOLAVORATORE_MP", 859, 2, Lettura::Testo};
inline constexpr CampoRiga GIORNIRETRIBUITI_MP{"GIORNIRETRIBUITI_MP", 861, 3, Lettura::Numero};
inline constexpr CampoRiga SETTIMANEUTILI_MP{"SETTIMANEUTILI_MP", 864, 3, Lettura::Numero};
inline constexpr CampoRiga SETTIMPROGR_MP1{"SETTIMPROGR_MP1", 867, 2, Lettura::Numero};
inline constexpr CampoRiga SETTIMTIPOCOPER_MP1{"SETTIMTIPOCOPER_MP1", 869, 1, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_1{"SETTIMCOEVENTO_MP1_1", 870, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_2{"SETTIMCOEVENTO_MP1_2", 873, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_3{"SETTIMCOEVENTO_MP1_3", 876, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_4{"SETTIMCOEVENTO_MP1_4", 879, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_5{"SETTIMCOEVENTO_MP1_5", 882, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_6{"SETTIMCOEVENTO_MP1_6", 885, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_7{"SETTIMCOEVENTO_MP1_7", 888, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_8{"SETTIMCOEVENTO_MP1_8", 891, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_9{"SETTIMCOEVENTO_MP1_9", 894, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_10{"SETTIMCOEVENTO_MP1_10", 897, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_11{"SETTIMCOEVENTO_MP1_11", 900, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_12{"SETTIMCOEVENTO_MP1_12", 903, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_13{"SETTIMCOEVENTO_MP1_13", 906, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_14{"SETTIMCOEVENTO_MP1_14", 909, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_15{"SETTIMCOEVENTO_MP1_15", 912, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_16{"SETTIMCOEVENTO_MP1_16", 915, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_17{"SETTIMCOEVENTO_MP1_17", 918, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_18{"SETTIMCOEVENTO_MP1_18", 921, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP1_19{"SETTIMCOEVENTO_MP1_19", 924, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMPROGR_MP2{"SETTIMPROGR_MP2", 927, 2, Lettura::Numero};
inline constexpr CampoRiga SETTIMTIPOCOPER_MP2{"SETTIMTIPOCOPER_MP2", 929, 1, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_1{"SETTIMCOEVENTO_MP2_1", 930, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_2{"SETTIMCOEVENTO_MP2_2", 933, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_3{"SETTIMCOEVENTO_MP2_3", 936, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_4{"SETTIMCOEVENTO_MP2_4", 939, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_5{"SETTIMCOEVENTO_MP2_5", 942, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_6{"SETTIMCOEVENTO_MP2_6", 945, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_7{"SETTIMCOEVENTO_MP2_7", 948, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_8{"SETTIMCOEVENTO_MP2_8", 951, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_9{"SETTIMCOEVENTO_MP2_9", 954, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_10{"SETTIMCOEVENTO_MP2_10", 957, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_11{"SETTIMCOEVENTO_MP2_11", 960, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_12{"SETTIMCOEVENTO_MP2_12", 963, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_13{"SETTIMCOEVENTO_MP2_13", 966, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_14{"SETTIMCOEVENTO_MP2_14", 969, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_15{"SETTIMCOEVENTO_MP2_15", 972, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_16{"SETTIMCOEVENTO_MP2_16", 975, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_17{"SETTIMCOEVENTO_MP2_17", 978, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_18{"SETTIMCOEVENTO_MP2_18", 981, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP2_19{"SETTIMCOEVENTO_MP2_19", 984, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMPROGR_MP3{"SETTIMPROGR_MP3", 987, 2, Lettura::Numero};
inline constexpr CampoRiga SETTIMTIPOCOPER_MP3{"SETTIMTIPOCOPER_MP3", 989, 1, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_1{"SETTIMCOEVENTO_MP3_1", 990, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_2{"SETTIMCOEVENTO_MP3_2", 993, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_3{"SETTIMCOEVENTO_MP3_3", 996, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_4{"SETTIMCOEVENTO_MP3_4", 999, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_5{"SETTIMCOEVENTO_MP3_5", 1002, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_6{"SETTIMCOEVENTO_MP3_6", 1005, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_7{"SETTIMCOEVENTO_MP3_7", 1008, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_8{"SETTIMCOEVENTO_MP3_8", 1011, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_9{"SETTIMCOEVENTO_MP3_9", 1014, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_10{"SETTIMCOEVENTO_MP3_10", 1017, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_11{"SETTIMCOEVENTO_MP3_11", 1020, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_12{"SETTIMCOEVENTO_MP3_12", 1023, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_13{"SETTIMCOEVENTO_MP3_13", 1026, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_14{"SETTIMCOEVENTO_MP3_14", 1029, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_15{"SETTIMCOEVENTO_MP3_15", 1032, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_16{"SETTIMCOEVENTO_MP3_16", 1035, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_17{"SETTIMCOEVENTO_MP3_17", 1038, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_18{"SETTIMCOEVENTO_MP3_18", 1041, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP3_19{"SETTIMCOEVENTO_MP3_19", 1044, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMPROGR_MP4{"SETTIMPROGR_MP4", 1047, 2, Lettura::Numero};
inline constexpr CampoRiga SETTIMTIPOCOPER_MP4{"SETTIMTIPOCOPER_MP4", 1049, 1, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_1{"SETTIMCOEVENTO_MP4_1", 1050, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_2{"SETTIMCOEVENTO_MP4_2", 1053, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_3{"SETTIMCOEVENTO_MP4_3", 1056, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_4{"SETTIMCOEVENTO_MP4_4", 1059, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_5{"SETTIMCOEVENTO_MP4_5", 1062, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_6{"SETTIMCOEVENTO_MP4_6", 1065, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_7{"SETTIMCOEVENTO_MP4_7", 1068, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_8{"SETTIMCOEVENTO_MP4_8", 1071, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_9{"SETTIMCOEVENTO_MP4_9", 1074, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_10{"SETTIMCOEVENTO_MP4_10", 1077, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_11{"SETTIMCOEVENTO_MP4_11", 1080, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_12{"SETTIMCOEVENTO_MP4_12", 1083, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_13{"SETTIMCOEVENTO_MP4_13", 1086, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_14{"SETTIMCOEVENTO_MP4_14", 1089, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_15{"SETTIMCOEVENTO_MP4_15", 1092, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_16{"SETTIMCOEVENTO_MP4_16", 1095, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_17{"SETTIMCOEVENTO_MP4_17", 1098, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_18{"SETTIMCOEVENTO_MP4_18", 1101, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP4_19{"SETTIMCOEVENTO_MP4_19", 1104, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMPROGR_MP5{"SETTIMPROGR_MP5", 1107, 2, Lettura::Numero};
inline constexpr CampoRiga SETTIMTIPOCOPER_MP5{"SETTIMTIPOCOPER_MP5", 1109, 1, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_1{"SETTIMCOEVENTO_MP5_1", 1110, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_2{"SETTIMCOEVENTO_MP5_2", 1113, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_3{"SETTIMCOEVENTO_MP5_3", 1116, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_4{"SETTIMCOEVENTO_MP5_4", 1119, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_5{"SETTIMCOEVENTO_MP5_5", 1122, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_6{"SETTIMCOEVENTO_MP5_6", 1125, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_7{"SETTIMCOEVENTO_MP5_7", 1128, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_8{"SETTIMCOEVENTO_MP5_8", 1131, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_9{"SETTIMCOEVENTO_MP5_9", 1134, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_10{"SETTIMCOEVENTO_MP5_10", 1137, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_11{"SETTIMCOEVENTO_MP5_11", 1140, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_12{"SETTIMCOEVENTO_MP5_12", 1143, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_13{"SETTIMCOEVENTO_MP5_13", 1146, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_14{"SETTIMCOEVENTO_MP5_14", 1149, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_15{"SETTIMCOEVENTO_MP5_15", 1152, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_16{"SETTIMCOEVENTO_MP5_16", 1155, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_17{"SETTIMCOEVENTO_MP5_17", 1158, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_18{"SETTIMCOEVENTO_MP5_18", 1161, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP5_19{"SETTIMCOEVENTO_MP5_19", 1164, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMPROGR_MP6{"SETTIMPROGR_MP6", 1167, 2, Lettura::Numero};
inline constexpr CampoRiga SETTIMTIPOCOPER_MP6{"SETTIMTIPOCOPER_MP6", 1169, 1, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_1{"SETTIMCOEVENTO_MP6_1", 1170, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_2{"SETTIMCOEVENTO_MP6_2", 1173, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_3{"SETTIMCOEVENTO_MP6_3", 1176, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_4{"SETTIMCOEVENTO_MP6_4", 1179, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_5{"SETTIMCOEVENTO_MP6_5", 1182, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_6{"SETTIMCOEVENTO_MP6_6", 1185, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_7{"SETTIMCOEVENTO_MP6_7", 1188, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_8{"SETTIMCOEVENTO_MP6_8", 1191, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_9{"SETTIMCOEVENTO_MP6_9", 1194, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_10{"SETTIMCOEVENTO_MP6_10", 1197, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_11{"SETTIMCOEVENTO_MP6_11", 1200, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_12{"SETTIMCOEVENTO_MP6_12", 1203, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_13{"SETTIMCOEVENTO_MP6_13", 1206, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_14{"SETTIMCOEVENTO_MP6_14", 1209, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_15{"SETTIMCOEVENTO_MP6_15", 1212, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_16{"SETTIMCOEVENTO_MP6_16", 1215, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_17{"SETTIMCOEVENTO_MP6_17", 1218, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_18{"SETTIMCOEVENTO_MP6_18", 1221, 3, Lettura::Testo};
inline constexpr CampoRiga SETTIMCOEVENTO_MP6_19{"SETTIMCOEVENTO_MP6_19", 1224, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDCODEVENTO_MP1{"ACCREDCODEVENTO_MP1", 1227, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP1{"ACCREDDIFFERENZA_MP1", 1230, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP1{"ACCREDSETTIMANA_MP1", 1239, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP2{"ACCREDCODEVENTO_MP2", 1242, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP2{"ACCREDDIFFERENZA_MP2", 1245, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP2{"ACCREDSETTIMANA_MP2", 1254, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP3{"ACCREDCODEVENTO_MP3", 1257, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP3{"ACCREDDIFFERENZA_MP3", 1260, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP3{"ACCREDSETTIMANA_MP3", 1269, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP4{"ACCREDCODEVENTO_MP4", 1272, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP4{"ACCREDDIFFERENZA_MP4", 1275, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP4{"ACCREDSETTIMANA_MP4", 1284, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP5{"ACCREDCODEVENTO_MP5", 1287, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP5{"ACCREDDIFFERENZA_MP5", 1290, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP5{"ACCREDSETTIMANA_MP5", 1299, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP6{"ACCREDCODEVENTO_MP6", 1302, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP6{"ACCREDDIFFERENZA_MP6", 1305, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP6{"ACCREDSETTIMANA_MP6", 1314, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP7{"ACCREDCODEVENTO_MP7", 1317, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP7{"ACCREDDIFFERENZA_MP7", 1320, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP7{"ACCREDSETTIMANA_MP7", 1329, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP8{"ACCREDCODEVENTO_MP8", 1332, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP8{"ACCREDDIFFERENZA_MP8", 1335, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP8{"ACCREDSETTIMANA_MP8", 1344, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP9{"ACCREDCODEVENTO_MP9", 1347, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP9{"ACCREDDIFFERENZA_MP9", 1350, 9, Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP9{"ACCREDSETTIMANA_MP9", 1359, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP10{"ACCREDCODEVENTO_MP10", 1362, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP10{"ACCREDDIFFERENZA_MP10", 1365, 9,
                                                 Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP10{"ACCREDSETTIMANA_MP10", 1374, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP11{"ACCREDCODEVENTO_MP11", 1377, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP11{"ACCREDDIFFERENZA_MP11", 1380, 9,
                                                 Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP11{"ACCREDSETTIMANA_MP11", 1389, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP12{"ACCREDCODEVENTO_MP12", 1392, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP12{"ACCREDDIFFERENZA_MP12", 1395, 9,
                                                 Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP12{"ACCREDSETTIMANA_MP12", 1404, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP13{"ACCREDCODEVENTO_MP13", 1407, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP13{"ACCREDDIFFERENZA_MP13", 1410, 9,
                                                 Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP13{"ACCREDSETTIMANA_MP13", 1419, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP14{"ACCREDCODEVENTO_MP14", 1422, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP14{"ACCREDDIFFERENZA_MP14", 1425, 9,
                                                 Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP14{"ACCREDSETTIMANA_MP14", 1434, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP15{"ACCREDCODEVENTO_MP15", 1437, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP15{"ACCREDDIFFERENZA_MP15", 1440, 9,
                                                 Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP15{"ACCREDSETTIMANA_MP15", 1449, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP16{"ACCREDCODEVENTO_MP16", 1452, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP16{"ACCREDDIFFERENZA_MP16", 1455, 9,
                                                 Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP16{"ACCREDSETTIMANA_MP16", 1464, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP17{"ACCREDCODEVENTO_MP17", 1467, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP17{"ACCREDDIFFERENZA_MP17", 1470, 9,
                                                 Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP17{"ACCREDSETTIMANA_MP17", 1479, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP18{"ACCREDCODEVENTO_MP18", 1482, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP18{"ACCREDDIFFERENZA_MP18", 1485, 9,
                                                 Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP18{"ACCREDSETTIMANA_MP18", 1494, 3, Lettura::Numero};
inline constexpr CampoRiga ACCREDCODEVENTO_MP19{"ACCREDCODEVENTO_MP19", 1497, 3, Lettura::Testo};
inline constexpr CampoRiga ACCREDDIFFERENZA_MP19{"ACCREDDIFFERENZA_MP19", 1500, 9,
                                                 Lettura::Importo};
inline constexpr CampoRiga ACCREDSETTIMANA_MP19{"ACCREDSETTIMANA_MP19", 1509, 3, Lettura::Numero};
inline constexpr CampoRiga ORARIOCONTRATTUALE{"ORARIOCONTRATTUALE", 1512, 4, Lettura::Testo};
inline constexpr CampoRiga PERCPARTTIME{"PERCPARTTIME", 1516, 4, Lettura::Testo};
inline constexpr CampoRiga NUMMENSILITA{"NUMMENSILITA", 1520, 5, Lettura::Testo};
inline constexpr CampoRiga ORARIOCONTRATTUALE_MP{"ORARIOCONTRATTUALE_MP", 1525, 4, Lettura::Testo};
inline constexpr CampoRiga PERCPARTTIME_MP{"PERCPARTTIME_MP", 1529, 4, Lettura::Testo};
inline constexpr CampoRiga NUMMENSILITA_MP{"NUMMENSILITA_MP", 1533, 5, Lettura::Testo};
inline constexpr CampoRiga TFR_ELIMINA{"TFR_ELIMINA", 1538, 1, Lettura::Testo};
inline constexpr CampoRiga TIPOSCELTA{"TIPOSCELTA", 1539, 2, Lettura::Testo};
inline constexpr CampoRiga DATASCELTA{"DATASCELTA", 1541, 8, Lettura::Testo};
inline constexpr CampoRiga ISCRIZPREVOBBL{"ISCRIZPREVOBBL", 1549, 3, Lettura::Testo};
inline constexpr CampoRiga ISCRIZPREVCOMPL{"ISCRIZPREVCOMPL", 1552, 2, Lettura::Testo};
inline constexpr CampoRiga FONDOTESORERIA{"FONDOTESORERIA", 1554, 1, Lettura::Testo};
inline constexpr CampoRiga DATAADESIONE{"DATAADESIONE", 1555, 8, Lettura::Testo};
inline constexpr CampoRiga FORMAPREVCOMPL{"FORMAPREVCOMPL", 1563, 4, Lettura::Testo};
inline constexpr CampoRiga TIPOQUOTAPREVCOMPL{"TIPOQUOTAPREVCOMPL", 1567, 4, Lettura::Testo};
inline constexpr CampoRiga MISURAPERCPREVCOMPL{"MISURAPERCPREVCOMPL", 1571, 5, Lettura::Testo};
inline constexpr CampoRiga BASECALCOLOTFR{"BASECALCOLOTFR", 1576, 9, Lettura::Testo};
inline constexpr CampoRiga BASECALCOLOPREVCOMPL{"BASECALCOLOPREVCOMPL", 1585, 9, Lettura::Testo};
inline constexpr CampoRiga IMPORTOCORRENTE{"IMPORTOCORRENTE", 1594, 9, Lettura::Testo};
inline constexpr CampoRiga IMPORTOPREGRESSO{"IMPORTOPREGRESSO", 1603, 9, Lettura::Testo};
inline constexpr CampoRiga RIVALUTAZIONE{"RIVALUTAZIONE", 1612, 9, Lettura::Testo};
inline constexpr CampoRiga IMPORTOLIQUIDAZIONE{"IMPORTOLIQUIDAZIONE", 1621, 9, Lettura::Testo};
inline constexpr CampoRiga IMPORTOANTICIPAZIONE{"IMPORTOANTICIPAZIONE", 1630, 9, Lettura::Testo};
inline constexpr CampoRiga RECUPEROCONTRIBUZIONE{"RECUPEROCONTRIBUZIONE", 1639, 9, Lettura::Testo};
inline constexpr CampoRiga IMPOSTASOSTITUTIVA{"IMPOSTASOSTITUTIVA", 1648, 9, Lettura::Testo};
inline constexpr CampoRiga IMPORTOCORRENTE_FI{"IMPORTOCORRENTE_FI", 1657, 9, Lettura::Testo};
inline constexpr CampoRiga IMPORTOPREGRESSO_FI{"IMPORTOPREGRESSO_FI", 1666, 9, Lettura::Testo};
inline constexpr CampoRiga RETRIBUZIONETEORICA{"RETRIBUZIONETEORICA", 1675, 9, Lettura::Importo};
inline constexpr CampoRiga campi[] = {ID_RIGA,
                                      TR_LAV,
                                      ANNODENUNCIA,
                                      MESEDENUNCIA,
                                      MATRICOLA,
                                      CFLAVORATORE,
                                      COGNOME,
                                      NOME,
                                      ELIMINA,
                                      DIP_QUALIFICA1,
                                      DIP_QUALIFICA2,
                                      DIP_QUALIFICA3,
                                      TIPOCONTRIBUZIONE,
                                      CODICECOMUNE,
                                      CODICECONTRATTO,
                                      TFR,
                                      GIORNOASSUNZIONE,
                                      TIPOASSUNZIONE,
                                      GIORNOCESSAZIONE,
                                      TIPOCESSAZIONE,
                                      TABELLAANF,
                                      NCOMPONENTIANF,
                                      CLASSEANF,
                                      TIPORAPPORTO,
                                      CODICEATTIVITA,
                                      IMPONIBILE,
                                      ALIQUOTA,
                                      ALTRAASSICURAZIONE,
                                      DAL,
                                      AL,
                                      CODICECALAMITA,
                                      CODICECERTIFICAZIONE,
                                      TIPOLAVORATORE,
                                      IMPONIBILEINPS,
                                      GIORNIRETRIBUITI,
                                      SETTIMANEUTILI,
                                      SETTIMPROGR1,
                                      SETTIMTIPOCOPER1,
                                      SETTIMCOEVENTO1_1,
                                      SETTIMCOEVENTO1_2,
                                      SETTIMCOEVENTO1_3,
                                      SETTIMCOEVENTO1_4,
                                      SETTIMCOEVENTO1_5,
                                      SETTIMCOEVENTO1_6,
                                      SETTIMCOEVENTO1_7,
                                      SETTIMCOEVENTO1_8,
                                      SETTIMCOEVENTO1_9,
                                      SETTIMCOEVENTO1_10,
                                      SETTIMCOEVENTO1_11,
                                      SETTIMCOEVENTO1_12,
                                      SETTIMCOEVENTO1_13,
                                      SETTIMCOEVENTO1_14,
                                      SETTIMCOEVENTO1_15,
                                      SETTIMCOEVENTO1_16,
                                      SETTIMCOEVENTO1_17,
                                      SETTIMCOEVENTO1_18,
                                      SETTIMCOEVENTO1_19,
                                      SETTIMPROGR2,
                                      SETTIMTIPOCOPER2,
                                      SETTIMCOEVENTO2_1,
                                      SETTIMCOEVENTO2_2,
                                      SETTIMCOEVENTO2_3,
                                      SETTIMCOEVENTO2_4,
                                      SETTIMCOEVENTO2_5,
                                      SETTIMCOEVENTO2_6,
                                      SETTIMCOEVENTO2_7,
                                      SETTIMCOEVENTO2_8,
                                      SETTIMCOEVENTO2_9,
                                      SETTIMCOEVENTO2_10,
                                      SETTIMCOEVENTO2_11,
                                      SETTIMCOEVENTO2_12,
                                      SETTIMCOEVENTO2_13,
                                      SETTIMCOEVENTO2_14,
                                      SETTIMCOEVENTO2_15,
                                      SETTIMCOEVENTO2_16,
                                      SETTIMCOEVENTO2_17,
                                      SETTIMCOEVENTO2_18,
                                      SETTIMCOEVENTO2_19,
                                      SETTIMPROGR3,
                                      SETTIMTIPOCOPER3,
                                      SETTIMCOEVENTO3_1,
                                      SETTIMCOEVENTO3_2,
                                      SETTIMCOEVENTO3_3,
                                      SETTIMCOEVENTO3_4,
                                      SETTIMCOEVENTO3_5,
                                      SETTIMCOEVENTO3_6,
                                      SETTIMCOEVENTO3_7,
                                      SETTIMCOEVENTO3_8,
                                      SETTIMCOEVENTO3_9,
                                      SETTIMCOEVENTO3_10,
                                      SETTIMCOEVENTO3_11,
                                      SETTIMCOEVENTO3_12,
                                      SETTIMCOEVENTO3_13,
                                      SETTIMCOEVENTO3_14,
                                      SETTIMCOEVENTO3_15,
                                      SETTIMCOEVENTO3_16,
                                      SETTIMCOEVENTO3_17,
                                      SETTIMCOEVENTO3_18,
                                      SETTIMCOEVENTO3_19,
                                      SETTIMPROGR4,
                                      SETTIMTIPOCOPER4,
                                      SETTIMCOEVENTO4_1,
                                      SETTIMCOEVENTO4_2,
                                      SETTIMCOEVENTO4_3,
                                      SETTIMCOEVENTO4_4,
                                      SETTIMCOEVENTO4_5,
                                      SETTIMCOEVENTO4_6,
                                      SETTIMCOEVENTO4_7,
                                      SETTIMCOEVENTO4_8,
                                      SETTIMCOEVENTO4_9,
                                      SETTIMCOEVENTO4_10,
                                      SETTIMCOEVENTO4_11,
                                      SETTIMCOEVENTO4_12,
                                      SETTIMCOEVENTO4_13,
                                      SETTIMCOEVENTO4_14,
                                      SETTIMCOEVENTO4_15,
                                      SETTIMCOEVENTO4_16,
                                      SETTIMCOEVENTO4_17,
                                      SETTIMCOEVENTO4_18,
                                      SETTIMCOEVENTO4_19,
                                      SETTIMPROGR5,
                                      SETTIMTIPOCOPER5,
                                      SETTIMCOEVENTO5_1,
                                      SETTIMCOEVENTO5_2,
                                      SETTIMCOEVENTO5_3,
                                      SETTIMCOEVENTO5_4,
                                      SETTIMCOEVENTO5_5,
                                      SETTIMCOEVENTO5_6,
                                      SETTIMCOEVENTO5_7,
                                      SETTIMCOEVENTO5_8,
                                      SETTIMCOEVENTO5_9,
                                      SETTIMCOEVENTO5_10,
                                      SETTIMCOEVENTO5_11,
                                      SETTIMCOEVENTO5_12,
                                      SETTIMCOEVENTO5_13,
                                      SETTIMCOEVENTO5_14,
                                      SETTIMCOEVENTO5_15,
                                      SETTIMCOEVENTO5_16,
                                      SETTIMCOEVENTO5_17,
                                      SETTIMCOEVENTO5_18,
                                      SETTIMCOEVENTO5_19,
                                      SETTIMPROGR6,
                                      SETTIMTIPOCOPER6,
                                      SETTIMCOEVENTO6_1,
                                      SETTIMCOEVENTO6_2,
                                      SETTIMCOEVENTO6_3,
                                      SETTIMCOEVENTO6_4,
                                      SETTIMCOEVENTO6_5,
                                      SETTIMCOEVENTO6_6,
                                      SETTIMCOEVENTO6_7,
                                      SETTIMCOEVENTO6_8,
                                      SETTIMCOEVENTO6_9,
                                      SETTIMCOEVENTO6_10,
                                      SETTIMCOEVENTO6_11,
                                      SETTIMCOEVENTO6_12,
                                      SETTIMCOEVENTO6_13,
                                      SETTIMCOEVENTO6_14,
                                      SETTIMCOEVENTO6_15,
                                      SETTIMCOEVENTO6_16,
                                      SETTIMCOEVENTO6_17,
                                      SETTIMCOEVENTO6_18,
                                      SETTIMCOEVENTO6_19,
                                      ACCREDCODEVENTO1,
                                      ACCREDDIFFERENZA1,
                                      ACCREDSETTIMANA1,
                                      ACCREDCODEVENTO2,
                                      ACCREDDIFFERENZA2,
                                      ACCREDSETTIMANA2,
                                      ACCREDCODEVENTO3,
                                      ACCREDDIFFERENZA3,
                                      ACCREDSETTIMANA3,
                                      ACCREDCODEVENTO4,
                                      ACCREDDIFFERENZA4,
                                      ACCREDSETTIMANA4,
                                      ACCREDCODEVENTO5,
                                      ACCREDDIFFERENZA5,
                                      ACCREDSETTIMANA5,
                                      ACCREDCODEVENTO6,
                                      ACCREDDIFFERENZA6,
                                      ACCREDSETTIMANA6,
                                      ACCREDCODEVENTO7,
                                      ACCREDDIFFERENZA7,
                                      ACCREDSETTIMANA7,
                                      ACCREDCODEVENTO8,
                                      ACCREDDIFFERENZA8,
                                      ACCREDSETTIMANA8,
                                      ACCREDCODEVENTO9,
                                      ACCREDDIFFERENZA9,
                                      ACCREDSETTIMANA9,
                                      ACCREDCODEVENTO10,
                                      ACCREDDIFFERENZA10,
                                      ACCREDSETTIMANA10,
                                      ACCREDCODEVENTO11,
                                      ACCREDDIFFERENZA11,
                                      ACCREDSETTIMANA11,
                                      ACCREDCODEVENTO12,
                                      ACCREDDIFFERENZA12,
                                      ACCREDSETTIMANA12,
                                      ACCREDCODEVENTO13,
                                      ACCREDDIFFERENZA13,
                                      ACCREDSETTIMANA13,
                                      ACCREDCODEVENTO14,
                                      ACCREDDIFFERENZA14,
                                      ACCREDSETTIMANA14,
                                      ACCREDCODEVENTO15,
                                      ACCREDDIFFERENZA15,
                                      ACCREDSETTIMANA15,
                                      ACCREDCODEVENTO16,
                                      ACCREDDIFFERENZA16,
                                      ACCREDSETTIMANA16,
                                      ACCREDCODEVENTO17,
                                      ACCREDDIFFERENZA17,
                                      ACCREDSETTIMANA17,
                                      ACCREDCODEVENTO18,
                                      ACCREDDIFFERENZA18,
                                      ACCREDSETTIMANA18,
                                      ACCREDCODEVENTO19,
                                      ACCREDDIFFERENZA19,
                                      ACCREDSETTIMANA19,
                                      TIPOCONSOLIDAMENTO_MP,
                                      CODICECOMUNE_MP,
                                      CODICECONTRATTO_MP,
                                      TFR_MP,
                                      GIORNOASSUNZIONE_MP,
                                      TIPOASSUNZIONE_MP,
                                      GIORNOCESSAZIONE_MP,
                                      TIPOCESSAZIONE_MP,
                                      TABELLAANF_MP,
                                      NCOMPONENTIANF_MP,
                                      CLASSEANF_MP,
                                      TIPOLAVORATORE_MP,
                                      GIORNIRETRIBUITI_MP,
                                      SETTIMANEUTILI_MP,
                                      SETTIMPROGR_MP1,
                                      SETTIMTIPOCOPER_MP1,
                                      SETTIMCOEVENTO_MP1_1,
                                      SETTIMCOEVENTO_MP1_2,
                                      SETTIMCOEVENTO_MP1_3,
                                      SETTIMCOEVENTO_MP1_4,
                                      SETTIMCOEVENTO_MP1_5,
                                      SETTIMCOEVENTO_MP1_6,
                                      SETTIMCOEVENTO_MP1_7,
                                      SETTIMCOEVENTO_MP1_8,
                                      SETTIMCOEVENTO_MP1_9,
                                      SETTIMCOEVENTO_MP1_10,
                                      SETTIMCOEVENTO_MP1_11,
                                      SETTIMCOEVENTO_MP1_12,
                                      SETTIMCOEVENTO_MP1_13,
                                      SETTIMCOEVENTO_MP1_14,
                                      SETTIMCOEVENTO_MP1_15,
                                      SETTIMCOEVENTO_MP1_16,
                                      SETTIMCOEVENTO_MP1_17,
                                      SETTIMCOEVENTO_MP1_18,
                                      SETTIMCOEVENTO_MP1_19,
                                      SETTIMPROGR_MP2,
                                      SETTIMTIPOCOPER_MP2,
                                      SETTIMCOEVENTO_MP2_1,
                                      SETTIMCOEVENTO_MP2_2,
                                      SETTIMCOEVENTO_MP2_3,
                                      SETTIMCOEVENTO_MP2_4,
                                      SETTIMCOEVENTO_MP2_5,
                                      SETTIMCOEVENTO_MP2_6,
                                      SETTIMCOEVENTO_MP2_7,
                                      SETTIMCOEVENTO_MP2_8,
                                      SETTIMCOEVENTO_MP2_9,
                                      SETTIMCOEVENTO_MP2_10,
                                      SETTIMCOEVENTO_MP2_11,
                                      SETTIMCOEVENTO_MP2_12,
                                      SETTIMCOEVENTO_MP2_13,
                                      SETTIMCOEVENTO_MP2_14,
                                      SETTIMCOEVENTO_MP2_15,
                                      SETTIMCOEVENTO_MP2_16,
                                      SETTIMCOEVENTO_MP2_17,
                                      SETTIMCOEVENTO_MP2_18,
                                      SETTIMCOEVENTO_MP2_19,
                                      SETTIMPROGR_MP3,
                                      SETTIMTIPOCOPER_MP3,
                                      SETTIMCOEVENTO_MP3_1,
                                      SETTIMCOEVENTO_MP3_2,
                                      SETTIMCOEVENTO_MP3_3,
                                      SETTIMCOEVENTO_MP3_4,
                                      SETTIMCOEVENTO_MP3_5,
                                      SETTIMCOEVENTO_MP3_6,
                                      SETTIMCOEVENTO_MP3_7,
                                      SETTIMCOEVENTO_MP3_8,
                                      SETTIMCOEVENTO_MP3_9,
                                      SETTIMCOEVENTO_MP3_10,
                                      SETTIMCOEVENTO_MP3_11,
                                      SETTIMCOEVENTO_MP3_12,
                                      SETTIMCOEVENTO_MP3_13,
                                      SETTIMCOEVENTO_MP3_14,
                                      SETTIMCOEVENTO_MP3_15,
                                      SETTIMCOEVENTO_MP3_16,
                                      SETTIMCOEVENTO_MP3_17,
                                      SETTIMCOEVENTO_MP3_18,
                                      SETTIMCOEVENTO_MP3_19,
                                      SETTIMPROGR_MP4,
                                      SETTIMTIPOCOPER_MP4,
                                      SETTIMCOEVENTO_MP4_1,
                                      SETTIMCOEVENTO_MP4_2,
                                      SETTIMCOEVENTO_MP4_3,
                                      SETTIMCOEVENTO_MP4_4,
                                      SETTIMCOEVENTO_MP4_5,
                                      SETTIMCOEVENTO_MP4_6,
                                      SETTIMCOEVENTO_MP4_7,
                                      SETTIMCOEVENTO_MP4_8,
                                      SETTIMCOEVENTO_MP4_9,
                                      SETTIMCOEVENTO_MP4_10,
                                      SETTIMCOEVENTO_MP4_11,
                                      SETTIMCOEVENTO_MP4_12,
                                      SETTIMCOEVENTO_MP4_13,
                                      SETTIMCOEVENTO_MP4_14,
                                      SETTIMCOEVENTO_MP4_15,
                                      SETTIMCOEVENTO_MP4_16,
                                      SETTIMCOEVENTO_MP4_17,
                                      SETTIMCOEVENTO_MP4_18,
                                      SETTIMCOEVENTO_MP4_19,
                                      SETTIMPROGR_MP5,
                                      SETTIMTIPOCOPER_MP5,
                                      SETTIMCOEVENTO_MP5_1,
                                      SETTIMCOEVENTO_MP5_2,
                                      SETTIMCOEVENTO_MP5_3,
                                      SETTIMCOEVENTO_MP5_4,
                                      SETTIMCOEVENTO_MP5_5,
                                      SETTIMCOEVENTO_MP5_6,
                                      SETTIMCOEVENTO_MP5_7,
                                      SETTIMCOEVENTO_MP5_8,
                                      SETTIMCOEVENTO_MP5_9,
                                      SETTIMCOEVENTO_MP5_10,
                                      SETTIMCOEVENTO_MP5_11,
                                      SETTIMCOEVENTO_MP5_12,
                                      SETTIMCOEVENTO_MP5_13,
                                      SETTIMCOEVENTO_MP5_14,
                                      SETTIMCOEVENTO_MP5_15,
                                      SETTIMCOEVENTO_MP5_16,
                                      SETTIMCOEVENTO_MP5_17,
                                      SETTIMCOEVENTO_MP5_18,
                                      SETTIMCOEVENTO_MP5_19,
                                      SETTIMPROGR_MP6,
                                      SETTIMTIPOCOPER_MP6,
                                      SETTIMCOEVENTO_MP6_1,
                                      SETTIMCOEVENTO_MP6_2,
                                      SETTIMCOEVENTO_MP6_3,
                                      SETTIMCOEVENTO_MP6_4,
                                      SETTIMCOEVENTO_MP6_5,
                                      SETTIMCOEVENTO_MP6_6,
                                      SETTIMCOEVENTO_MP6_7,
                                      SETTIMCOEVENTO_MP6_8,
                                      SETTIMCOEVENTO_MP6_9,
                                      SETTIMCOEVENTO_MP6_10,
                                      SETTIMCOEVENTO_MP6_11,
                                      SETTIMCOEVENTO_MP6_12,
                                      SETTIMCOEVENTO_MP6_13,
                                      SETTIMCOEVENTO_MP6_14,
                                      SETTIMCOEVENTO_MP6_15,
                                      SETTIMCOEVENTO_MP6_16,
                                      SETTIMCOEVENTO_MP6_17,
                                      SETTIMCOEVENTO_MP6_18,
                                      SETTIMCOEVENTO_MP6_19,
                                      ACCREDCODEVENTO_MP1,
                                      ACCREDDIFFERENZA_MP1,
                                      ACCREDSETTIMANA_MP1,
                                      ACCREDCODEVENTO_MP2,
                                      ACCREDDIFFERENZA_MP2,
                                      ACCREDSETTIMANA_MP2,
                                      ACCREDCODEVENTO_MP3,
                                      ACCREDDIFFERENZA_MP3,
                                      ACCREDSETTIMANA_MP3,
                                      ACCREDCODEVENTO_MP4,
                                      ACCREDDIFFERENZA_MP4,
                                      ACCREDSETTIMANA_MP4,
                                      ACCREDCODEVENTO_MP5,
                                      ACCREDDIFFERENZA_MP5,
                                      ACCREDSETTIMANA_MP5,
                                      ACCREDCODEVENTO_MP6,
                                      ACCREDDIFFERENZA_MP6,
                                      ACCREDSETTIMANA_MP6,
                                      ACCREDCODEVENTO_MP7,
                                      ACCREDDIFFERENZA_MP7,
                                      ACCREDSETTIMANA_MP7,
                                      ACCREDCODEVENTO_MP8,
                                      ACCREDDIFFERENZA_MP8,
                                      ACCREDSETTIMANA_MP8,
                                      ACCREDCODEVENTO_MP9,
                                      ACCREDDIFFERENZA_MP9,
                                      ACCREDSETTIMANA_MP9,
                                      ACCREDCODEVENTO_MP10,
                                      ACCREDDIFFERENZA_MP10,
                                      ACCREDSETTIMANA_MP10,
                                      ACCREDCODEVENTO_MP11,
                                      ACCREDDIFFERENZA_MP11,
                                      ACCREDSETTIMANA_MP11,
                                      ACCREDCODEVENTO_MP12,
                                      ACCREDDIFFERENZA_MP12,
                                      ACCREDSETTIMANA_MP12,
                                      ACCREDCODEVENTO_MP13,
                                      ACCREDDIFFERENZA_MP13,
                                      ACCREDSETTIMANA_MP13,
                                      ACCREDCODEVENTO_MP14,
                                      ACCREDDIFFERENZA_MP14,
                                      ACCREDSETTIMANA_MP14,
                                      ACCREDCODEVENTO_MP15,
                                      ACCREDDIFFERENZA_MP15,
                                      ACCREDSETTIMANA_MP15,
                                      ACCREDCODEVENTO_MP16,
                                      ACCREDDIFFERENZA_MP16,
                                      ACCREDSETTIMANA_MP16,
                                      ACCREDCODEVENTO_MP17,
                                      ACCREDDIFFERENZA_MP17,
                                      ACCREDSETTIMANA_MP17,
                                      ACCREDCODEVENTO_MP18,
                                      ACCREDDIFFERENZA_MP18,
                                      ACCREDSETTIMANA_MP18,
                                      ACCREDCODEVENTO_MP19,
                                      ACCREDDIFFERENZA_MP19,
                                      ACCREDSETTIMANA_MP19,
                                      ORARIOCONTRATTUALE,
                                      PERCPARTTIME,
                                      NUMMENSILITA,
                                      ORARIOCONTRATTUALE_MP,
                                      PERCPARTTIME_MP,
                                      NUMMENSILITA_MP,
                                      TFR_ELIMINA,
                                      TIPOSCELTA,
                                      DATASCELTA,
                                      ISCRIZPREVOBBL,
                                      ISCRIZPREVCOMPL,
                                      FONDOTESORERIA,
                                      DATAADESIONE,
                                      FORMAPREVCOMPL,
                                      TIPOQUOTAPREVCOMPL,
                                      MISURAPERCPREVCOMPL,
                                      BASECALCOLOTFR,
                                      BASECALCOLOPREVCOMPL,
                                      IMPORTOCORRENTE,
                                      IMPORTOPREGRESSO,
                                      RIVALUTAZIONE,
                                      IMPORTOLIQUIDAZIONE,
                                      IMPORTOANTICIPAZIONE,
                                      RECUPEROCONTRIBUZIONE,
                                      IMPOSTASOSTITUTIVA,
                                      IMPORTOCORRENTE_FI,
                                      IMPORTOPREGRESSO_FI,
                                      RETRIBUZIONETEORICA};
inline constexpr TracciatoRiga tracciato{"IND_", 1684, campi};
static_assert(tracciatoContiguo(tracciato));
}  // namespace riga_ind

// A field of a layout by its name, exactly as written; nullptr when the layout has none.
constexpr const CampoRiga* trovaCampoRiga(const TracciatoRiga& tracciato, std::string_view nome) {
    for (const CampoRiga& c : tracciato.campi)
        if (c.nome == nome) return &c;
    return nullptr;
}

}  // namespace kal::pds::file_ascii
