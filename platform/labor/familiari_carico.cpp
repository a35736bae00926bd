#include "platform/labor/familiari_carico.hpp"

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/pag/detra.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"

namespace kal::labor {

namespace {

// A digit of the code: the tax office writes a homonym's digits as letters (L 0, M 1, ... V 9).
int cifra(char c) {
    if (std::isdigit(static_cast<unsigned char>(c))) return c - '0';
    static constexpr char OMOCODIA[] = "LMNPQRSTUV";
    const char* p = std::strchr(OMOCODIA, std::toupper(static_cast<unsigned char>(c)));
    return p != nullptr && *p != '\0' ? static_cast<int>(p - OMOCODIA) : -1;
}

int cifre(const char* c) {
    const int decine = cifra(c[0]);
    const int unita = cifra(c[1]);
    return decine < 0 || unita < 0 ? -1 : decine * 10 + unita;
}

int meseDaLettera(char lettera) {
    static constexpr char MESI[] = "ABCDEHLMPRST";
    const char* p = std::strchr(MESI, std::toupper(static_cast<unsigned char>(lettera)));
    return p != nullptr && *p != '\0' ? static_cast<int>(p - MESI) + 1 : 0;
}

namespace fa = pds::familiari_carico;
namespace dr = pds::detra;
namespace df = pds::detrfam;
namespace dip = pds::dip;

constexpr const char* ARCHIVIO_DETRA = "detra";
constexpr const char* ARCHIVIO_DETRFAM = "detrfam";
constexpr int ULTIMO_ANNO_DETRA = 2014;
constexpr int MESI = 12;

// Blank everywhere; counts, percentages and dates zero.
void sbAzzeraBufferFamiliari(char* buffer) {
    std::memset(buffer, ' ', static_cast<std::size_t>(fa::tracciato.lunghezza));
    pds::setIntero(buffer, fa::FA_NUMERO_MESI_CONIUGE, 0);
    pds::setIntero(buffer, fa::FA_NUMERO_MESI_FIGLIO_CONIUGE, 0);
    for (int i = 0; i < fa::FAMILIARI; ++i) {
        pds::setIntero(buffer, fa::FA_NUMERO_MESI_FAMILIARE, 0, i);
        pds::setData(buffer, fa::FA_DATA_NASCITA, 0, i);
        pds::setData(buffer, fa::FA_DATA_FINE, 0, i);
        for (int m = 0; m < MESI; ++m)
            pds::setDec(buffer, fa::FA_PERCENTUALE, core::Dec{}, i * MESI + m);
    }
}

void copiaRipetuto(char* buffer, const pds::Campo& verso, const char* record,
                   const pds::Campo& da) {
    for (int i = 0; i < da.ripetizioni; ++i)
        std::memcpy(pds::posto(buffer, verso, i), pds::posto(record, da, i), da.lunghezza);
}

void mostra(ErroreFamiliari errore, const std::string& testo) {
    if (errore != nullptr) errore(99, testo.c_str());
}

void erroreApertura(ErroreFamiliari errore, const char* nome, int codice) {
    mostra(errore, "Errore <" + std::to_string(codice) + "> in apertura archivio: " + nome);
}

void erroreLettura(ErroreFamiliari errore, const char* nome, int codice) {
    mostra(errore, " Errore " + std::to_string(codice) + " in lettura archivio : " + nome);
}

void erroreLetturaRecord(ErroreFamiliari errore, const char* nome, int codice) {
    mostra(errore, "Errore <" + std::to_string(codice) + "> in lettura archivio: " + nome);
}

int fnLeggiDetra(int dipendente, int anno, char* buffer, ErroreFamiliari errore) {
    isam::ArchivioAperto detra(ARCHIVIO_DETRA, 'r', 'm');
    if (!detra) {
        erroreApertura(errore, ARCHIVIO_DETRA, detra.errore());
        return 1;
    }
    std::vector<char> record(static_cast<std::size_t>(detra.lunghezzaRecord()), 0);
    if (record.size() < static_cast<std::size_t>(dr::tracciato.lunghezza)) {
        erroreLettura(errore, ARCHIVIO_DETRA, isam::ELUNGHEZZA);
        return 1;
    }
    pds::setLettera(record.data(), dr::DR_TIPO, 'A');
    pds::setIntero(record.data(), dr::DR_DIPENDENTE, dipendente);
    pds::setIntero(record.data(), dr::DR_ANNO, anno);
    const int rc = detra.leggiEsatto(record);
    if (rc != 0) {
        if (anno == 0) return 0;
        if (rc != isam::ENOREC && rc != isam::ENOCURR) {
            erroreLetturaRecord(errore, ARCHIVIO_DETRA, rc);
        }
        return 1;
    }
    const char* r = record.data();
    pds::copia(buffer, r, dr::DR_TIPO);
    pds::setIntero(buffer, fa::FA_DIPENDENTE, pds::intero(r, dr::DR_DIPENDENTE));
    pds::setIntero(buffer, fa::FA_ANNO, pds::intero(r, dr::DR_ANNO));
    copiaRipetuto(buffer, fa::FA_MESI_CONIUGE, r, dr::DR_MESI_CONIUGE);
    copiaRipetuto(buffer, fa::FA_MESI_FIGLIO_CONIUGE, r, dr::DR_MESI_FIGLIO_CONIUGE);
    pds::setIntero(buffer, fa::FA_NUMERO_MESI_CONIUGE, pds::intero(r, dr::DR_NUMERO_MESI_CONIUGE));
    pds::setIntero(buffer, fa::FA_NUMERO_MESI_FIGLIO_CONIUGE,
                   pds::intero(r, dr::DR_NUMERO_MESI_FIGLIO_CONIUGE));
    copiaRipetuto(buffer, fa::FA_MESI_FAMILIARE, r, dr::DR_MESI_FAMILIARE);
    copiaRipetuto(buffer, fa::FA_NUMERO_MESI_FAMILIARE, r, dr::DR_NUMERO_MESI_FAMILIARE);
    copiaRipetuto(buffer, fa::FA_PERCENTUALE, r, dr::DR_PERCENTUALE);
    copiaRipetuto(buffer, fa::FA_FLAG_DATA_FINE, r, dr::DR_FLAG_DATA_FINE);
    copiaRipetuto(buffer, fa::FA_DATA_NASCITA, r, dr::DR_DATA_NASCITA);
    copiaRipetuto(buffer, fa::FA_DATA_FINE, r, dr::DR_DATA_FINE);
    copiaRipetuto(buffer, fa::FA_FLAG, r, dr::DR_FLAG);
    copiaRipetuto(buffer, fa::FA_CODICE_FISCALE, r, dr::DR_CODICE_FISCALE);
    copiaRipetuto(buffer, fa::FA_CODICE_FISCALE_CONIUGE, r, dr::DR_CODICE_FISCALE_CONIUGE);
    copiaRipetuto(buffer, fa::FA_CODICE_FISCALE_FIGLIO_CONIUGE, r,
                  dr::DR_CODICE_FISCALE_FIGLIO_CONIUGE);
    return 0;
}

bool vuoto(std::string_view testo) {
    for (char c : testo)
        if (c != ' ' && c != '\0') return false;
    return true;
}

// The member's relationship into the buffer and, for the first 13, into the master copy: the
// later ones have no place inside a 2,048-byte master.
void sbSegnaParentela(char* anagrafica, char* buffer, int membro, char codice) {
    pds::setLettera(buffer, fa::FA_PARENTELA_FAMILIARI, codice, membro);
    if (anagrafica != nullptr && membro < dip::DIP_PARENTELA_FAMILIARI.ripetizioni)
        pds::setLettera(anagrafica, dip::DIP_PARENTELA_FAMILIARI, codice, membro);
}

// Whether month `mese` (1-12) of `anno` counts for a member: always for other members and before
// March 2022; from then a child counts from the month he turns 21, when he is 21 in the payslip's
// month too, unless only his first flag is set.
bool meseValido(const char* record, int anno, int mese, bool regola2022, int annoBusta,
                int meseBusta, int nascita) {
    const char parentela = pds::lettera(record, df::DF_PARENTELA);
    if (!regola2022 || (parentela != 'F' && parentela != 'P')) return true;
    int conta = 0;
    int compiuti21 = 0;
    fnFiglioMaggiorenne(annoBusta, meseBusta, anno, mese, nascita,
                        pds::lettera(record, df::DF_FLAG_148),
                        pds::lettera(record, df::DF_FLAG_253), &conta, &compiuti21);
    return conta != 0;
}

int fnLeggiDetrfam(char* anagrafica, int annoBusta, int meseBusta, int dipendente, int anno,
                   char* buffer, bool anchePerConguaglio, ErroreFamiliari errore) {
    const bool regola2022 = annoBusta * 100 + meseBusta >= 202203;
    pds::setLettera(buffer, fa::FA_TIPO, 'A');
    pds::setIntero(buffer, fa::FA_DIPENDENTE, dipendente);
    pds::setIntero(buffer, fa::FA_ANNO, anno);
    if (anagrafica != nullptr) {
        pds::setLettera(anagrafica, dip::DIP_CONIUGE_A_CARICO, 'N');
        pds::setLettera(anagrafica, dip::DIP_FIGLIO_AL_POSTO_CONIUGE, 'N');
    }
    for (int i = 0; i < fa::FAMILIARI; ++i)
        sbSegnaParentela(anagrafica, buffer, i, ' ');

    isam::ArchivioAperto detrfam(ARCHIVIO_DETRFAM, 'r', 'm');
    if (!detrfam) {
        erroreApertura(errore, ARCHIVIO_DETRFAM, detrfam.errore());
        return 1;
    }
    std::vector<char> immagine(static_cast<std::size_t>(detrfam.lunghezzaRecord()), 0);
    if (immagine.size() < static_cast<std::size_t>(df::tracciato.lunghezza)) {
        erroreLettura(errore, ARCHIVIO_DETRFAM, isam::ELUNGHEZZA);
        return 1;
    }
    char* r = immagine.data();
    pds::setLettera(r, df::DF_TIPO, 'A');
    pds::setIntero(r, df::DF_ANNO, anno);
    pds::setIntero(r, df::DF_DIPENDENTE, dipendente);
    pds::setIntero(r, df::DF_PROGRESSIVO, 0);
    int membro = 0;
    for (int rc = detrfam.leggiDaChiave(immagine); rc == 0;
         rc = detrfam.leggiSuccessivo(immagine)) {
        if (pds::lettera(r, df::DF_TIPO) != 'A' || pds::intero(r, df::DF_ANNO) != anno ||
            pds::intero(r, df::DF_DIPENDENTE) != dipendente)
            break;
        const char stato = pds::lettera(r, df::DF_STATO);
        if (stato == 'N' || (stato == 'C' && !anchePerConguaglio)) continue;
        const char parentela = pds::lettera(r, df::DF_PARENTELA);
        if (parentela == 'C') {
            if (anagrafica != nullptr) pds::setLettera(anagrafica, dip::DIP_CONIUGE_A_CARICO, 'S');
            std::memcpy(pds::posto(buffer, fa::FA_CODICE_FISCALE_CONIUGE),
                        pds::posto(r, df::DF_CODICE_FISCALE), df::DF_CODICE_FISCALE.lunghezza);
            for (int m = 0; m < MESI; ++m)
                if (pds::lettera(r, df::DF_MESI, m) == 'S') {
                    pds::setLettera(buffer, fa::FA_MESI_CONIUGE, 'S', m);
                    pds::setIntero(buffer, fa::FA_NUMERO_MESI_CONIUGE,
                                   pds::intero(buffer, fa::FA_NUMERO_MESI_CONIUGE) + 1);
                }
            continue;
        }
        if (parentela != 'F' && parentela != 'P' && parentela != 'A') continue;
        // The 26th member of a year is not loaded.
        if (membro >= fa::FAMILIARI) continue;
        const int j = membro++;
        int32_t nascita = pds::data(r, df::DF_DATA_NASCITA);
        if (nascita == 0 && !vuoto(pds::testo(r, df::DF_CODICE_FISCALE))) {
            char data[4];
            sbDataNascitaDaCodiceFiscale(anno, pds::posto(r, df::DF_CODICE_FISCALE), data);
            nascita = core::caricaInt32(data);
        }
        sbSegnaParentela(anagrafica, buffer, j, parentela == 'A' ? 'A' : 'F');
        if (parentela == 'P') {
            bool alPosto = false;
            for (int m = 0; m < MESI; ++m)
                if (pds::lettera(r, df::DF_MESI, m) == 'C') alPosto = true;
            if (alPosto) {
                if (anagrafica != nullptr)
                    pds::setLettera(anagrafica, dip::DIP_FIGLIO_AL_POSTO_CONIUGE, 'S');
                std::memcpy(pds::posto(buffer, fa::FA_CODICE_FISCALE_FIGLIO_CONIUGE),
                            pds::posto(r, df::DF_CODICE_FISCALE), df::DF_CODICE_FISCALE.lunghezza);
                for (int m = 0; m < MESI; ++m)
                    if (pds::lettera(r, df::DF_MESI, m) == 'C' &&
                        meseValido(r, anno, m + 1, regola2022, annoBusta, meseBusta, nascita)) {
                        pds::setLettera(buffer, fa::FA_MESI_FIGLIO_CONIUGE, 'S', m);
                        pds::setIntero(buffer, fa::FA_NUMERO_MESI_FIGLIO_CONIUGE,
                                       pds::intero(buffer, fa::FA_NUMERO_MESI_FIGLIO_CONIUGE) + 1);
                    }
            }
        }
        std::memcpy(pds::posto(buffer, fa::FA_CODICE_FISCALE, j),
                    pds::posto(r, df::DF_CODICE_FISCALE), df::DF_CODICE_FISCALE.lunghezza);
        pds::setData(buffer, fa::FA_DATA_NASCITA, nascita, j);
        const int32_t fine = pds::data(r, df::DF_DATA_FINE);
        pds::setData(buffer, fa::FA_DATA_FINE, fine, j);
        if (fine != 0) pds::setLettera(buffer, fa::FA_FLAG_DATA_FINE, 'S', j);
        pds::setLettera(buffer, fa::FA_FLAG, pds::lettera(r, df::DF_FLAG_148), j);
        for (int m = 0; m < MESI; ++m)
            if (pds::lettera(r, df::DF_MESI, m) == 'S' &&
                meseValido(r, anno, m + 1, regola2022, annoBusta, meseBusta, nascita)) {
                pds::setDec(buffer, fa::FA_PERCENTUALE, pds::dec(r, df::DF_PERCENTUALE),
                            j * MESI + m);
                pds::setLettera(buffer, fa::FA_MESI_FAMILIARE, 'S', j * MESI + m);
                pds::setIntero(buffer, fa::FA_NUMERO_MESI_FAMILIARE,
                               pds::intero(buffer, fa::FA_NUMERO_MESI_FAMILIARE, j) + 1, j);
            }
    }
    return 0;
}

}  // namespace

void sbDataNascitaDaCodiceFiscale(int annoRiferimento, const char* codiceFiscale, char* data) {
    // Positions counted from 1: year 7-8, month 9, day 10-11.
    int giorno = cifre(codiceFiscale + 9);
    const int mese = meseDaLettera(codiceFiscale[8]);
    const int anno2 = cifre(codiceFiscale + 6);
    if (giorno > 40) giorno -= 40;
    int32_t numero = 0;
    if (giorno > 0 && mese > 0 && anno2 >= 0) {
        const int anno = 2000 + anno2 <= annoRiferimento ? 2000 + anno2 : 1900 + anno2;
        numero = core::numeroGiorno(anno, mese, giorno);
    }
    core::salvaInt32(data, numero);
}

char fnParentelaFamiliare(const char* anagrafica, const char* buffer, int membro) {
    if (membro < dip::DIP_PARENTELA_FAMILIARI.ripetizioni)
        return pds::lettera(anagrafica, dip::DIP_PARENTELA_FAMILIARI, membro);
    return pds::lettera(buffer, fa::FA_PARENTELA_FAMILIARI, membro);
}

int fnCompiuti21Anni(int anno, int mese, int nascita) {
    if (nascita <= 0) return 0;
    const core::DataCivile d = core::dataDaNumero(nascita);
    return anno * 12 + mese >= (d.anno + 21) * 12 + d.mese ? 1 : 0;
}

int fnFiglioMaggiorenne(int annoBusta, int meseBusta, int anno, int mese, int nascita, char flag,
                        char flag2, int* conta, int* compiuti21) {
    const int adulto = nascita > 0 && fnCompiuti21Anni(annoBusta, meseBusta, nascita) == 1 &&
                               fnCompiuti21Anni(anno, mese, nascita) == 1
                           ? 1
                           : 0;
    const int risultato = adulto != 0 && !(flag == 'S' && flag2 != 'S') ? 1 : 0;
    if (conta != nullptr) *conta = risultato;
    if (compiuti21 != nullptr) *compiuti21 = adulto;
    return risultato;
}

int fnLeggiFamiliariACarico(char* anagrafica, int annoBusta, int meseBusta, int codice, int anno,
                            char* buffer, bool anchePerConguaglio, ErroreFamiliari errore) {
    if (buffer == nullptr) return 1;
    sbAzzeraBufferFamiliari(buffer);
    if (anno <= ULTIMO_ANNO_DETRA) return fnLeggiDetra(codice, anno, buffer, errore);
    return fnLeggiDetrfam(anagrafica, annoBusta, meseBusta, codice, anno, buffer,
                          anchePerConguaglio, errore);
}

FamiliariDelMese fnFamiliariDelMese(const char* anagrafica, const char* buffer, int mese) {
    FamiliariDelMese n;
    if (mese < 1 || mese > 12) return n;
    const int m = mese - 1;
    const auto segnato = [](char c) { return c != ' ' && c != '\0'; };
    if (pds::lettera(anagrafica, dip::DIP_CONIUGE_A_CARICO) == 'S' &&
        segnato(pds::lettera(buffer, fa::FA_MESI_CONIUGE, m)))
        n.coniuge = 1;
    if (pds::lettera(anagrafica, dip::DIP_FIGLIO_AL_POSTO_CONIUGE) == 'S' &&
        segnato(pds::lettera(buffer, fa::FA_MESI_FIGLIO_CONIUGE, m)))
        n.figli = 1;
    const int membri = pds::intero(anagrafica, dip::DIP_ANNO) < 2015
                           ? dip::DIP_PARENTELA_FAMILIARI.ripetizioni
                           : fa::FAMILIARI;
    for (int k = 0; k < membri; ++k) {
        if (!segnato(pds::lettera(buffer, fa::FA_MESI_FAMILIARE, k * 12 + m))) continue;
        const char codice = fnParentelaFamiliare(anagrafica, buffer, k);
        if (codice == 'A') ++n.altri;
        if (codice == 'F') ++n.figli;
    }
    return n;
}

}  // namespace kal::labor
