#include "filing_engine/declarants/lavoratori_dma.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/declarants/archivi_dma.hpp"
#include "filing_engine/declarants/retribuzioni_dma.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/dmadip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/finestra_testo.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace mt = mtele_dma;

constexpr int LUNGHEZZA_LAVORATORE = 16;
constexpr int CARATTERI_POSIZIONE = 10;

// Pay records of tele_r: the worker record's key and their own progressive.
constexpr int TR_PROGRESSIVO_RETRIBUZIONE = 34;
// Detail rows of tele_f1.
constexpr int F1_TIPO = 0, F1_ANNO = 2, F1_MESE = 4, F1_LAVORATORE = 6, F1_NUELE = 22;
constexpr int F1_NURET = 24, F1_PROG = 26;

// The public-sector company record (dmaditte), the entity (dmaenti) and seat (dmasedi) tables.
constexpr int DT_AZIENDA = 1, DT_CODICE_ENTE = 3, DT_NOME = 19, DT_CODICE_FISCALE = 85;
constexpr int DT_PROGRESSIVO = 96;
constexpr int DE_NOME = 51, DE_CODICE_FISCALE = 116, DE_CODICE_10 = 283, DE_CODICE_5 = 293;
constexpr int DE_CODICE_6 = 298;
constexpr int DS_NOME = 53, DS_CODICE_FISCALE = 118, DS_CODICE_5 = 129, DS_CODICE_7 = 134;
// The worker's dmadip record.
constexpr int DD_LAVORATORE = pds::dmadip::DD_LAVORATORE.offset, DD_COGNOME = 19, DD_NOME = 44;
constexpr int DD_273 = 273, DD_274 = 274, DD_305 = 305, DD_327 = 327;
// The town table.
constexpr int CO_NOME = 4, CO_PROVINCIA = 44, CO_CAP = 46;

// The company record "I" of atele.
constexpr int AT_TIPO = 0, AT_ANNO = 1, AT_MESE = 3, AT_DITTA = 5, AT_POSIZIONE = 7;
constexpr int AT_EMENS_NO = 110, AT_CATEGORIA = 115, AT_MITTENTE = 116, AT_EMENS = 171;
constexpr int AT_PROGRESSIVO = 190, AT_CF_FIRMATARIO = 195, AT_CODICE_10 = 211;
constexpr int AT_CODICE_8 = 221;
constexpr int AT_LAYOUT = 3, LUNGHEZZA_ATELE = 512;
// The unified register and the labour-area company record.
constexpr int UN_CF_FIRMATARIO = 338;
constexpr int LD_MITTENTE = 293;

constexpr const char* PERCORSO_ATELE = "/usr/lav/base/atele";

bool vuoto(const char* campo, int lunghezza) {
    return std::all_of(campo, campo + lunghezza, [](char c) { return c == ' ' || c == '\0'; });
}

std::vector<char> bufferArchivio(int fd, int minimo = 2048) {
    return std::vector<char>(static_cast<std::size_t>(std::max(isam::GetRecSize(fd), minimo)),
                             '\0');
}

// The first record at or after the key when the previous one was deleted, else the next.
int prossimo(int fd, char* record, bool cancellato) {
    return fnLeggiPrimoOSuccessivo(fd, record, 0, cancellato ? 0 : 1);
}

// Deletes the detail rows of one pay record; false when tele_f1 cannot be opened.
bool cancellaRigheF1(int azienda, const char* retribuzione) {
    const int fd = isam::isamoo(percorsoArchivioLav(azienda, "tele_f1").c_str(), 'u', 'a');
    if (fd < 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(),
                             "tele_f1");
        return false;
    }
    std::vector<char> buffer = bufferArchivio(fd);
    char* r = buffer.data();
    const int anno = isam::ldint(retribuzione + mt::ANNO),
              mese = isam::ldint(retribuzione + mt::MESE);
    const int elemento = isam::ldint(retribuzione + mt::PROGRESSIVO);
    const int numero = isam::ldint(retribuzione + TR_PROGRESSIVO_RETRIBUZIONE);
    std::memcpy(r + F1_TIPO, "F1", 2);
    isam::stint(anno, r + F1_ANNO);
    isam::stint(mese, r + F1_MESE);
    std::memcpy(r + F1_LAVORATORE, retribuzione + mt::LAVORATORE, LUNGHEZZA_LAVORATORE);
    isam::stint(elemento, r + F1_NUELE);
    isam::stint(numero, r + F1_NURET);
    isam::stint(0, r + F1_PROG);
    for (int rc = isam::isamrg(fd, r, 0); rc == 0;) {
        if (std::memcmp(r + F1_TIPO, "F1", 2) != 0 || isam::ldint(r + F1_ANNO) != anno ||
            isam::ldint(r + F1_MESE) != mese ||
            std::memcmp(r + F1_LAVORATORE, retribuzione + mt::LAVORATORE, LUNGHEZZA_LAVORATORE) !=
                0 ||
            isam::ldint(r + F1_NUELE) != elemento || isam::ldint(r + F1_NURET) != numero)
            break;
        const bool cancellato = isam::isamdr(fd, r) == 0;
        if (!cancellato)
            mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", isam::get_iserrno(),
                                 "tele_f1");
        rc = prossimo(fd, r, cancellato);
    }
    isam::isamcl(fd);
    return true;
}

// Deletes the pay records of one type ("IC" or "IP") of the worker record, each after its
// detail rows.
void cancellaRetribuzioni(int fd, int azienda, const char* lavoratore, const char* tipo) {
    std::vector<char> buffer = bufferArchivio(fd);
    char* r = buffer.data();
    std::memcpy(r, lavoratore, mt::PROGRESSIVO + 2);
    std::memcpy(r + mt::TIPO, tipo, 2);
    isam::stint(0, r + TR_PROGRESSIVO_RETRIBUZIONE);
    isam::stint(0, r + TR_PROGRESSIVO_RETRIBUZIONE + 2);
    for (int rc = isam::isamrg(fd, r, 0); rc == 0;) {
        if (std::memcmp(r + mt::TIPO, tipo, 2) != 0 ||
            std::memcmp(r + mt::MESE, lavoratore + mt::MESE, mt::PROGRESSIVO + 2 - mt::MESE) != 0)
            break;
        bool cancellato = false;
        if (cancellaRigheF1(azienda, r)) {
            cancellato = isam::isamdr(fd, r) == 0;
            if (!cancellato)
                mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s",
                                     isam::get_iserrno(), "tele_r");
        }
        rc = prossimo(fd, r, cancellato);
    }
}

// Deletes the pay records of the worker record; false when tele_r cannot be opened.
bool cancellaRetribuzioniLavoratore(int azienda, const char* lavoratore) {
    const int fd = isam::isamoo(percorsoArchivioLav(azienda, "tele_r").c_str(), 'u', 'a');
    if (fd < 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), "tele_r");
        return false;
    }
    cancellaRetribuzioni(fd, azienda, lavoratore, "IC");
    cancellaRetribuzioni(fd, azienda, lavoratore, "IP");
    isam::isamcl(fd);
    return true;
}

// The key of the month's first "IC" worker record of `lavoratore` (blank: of the month).
void chiaveMtele(char* r, int anno, int mese, const char* lavoratore) {
    std::memcpy(r + mt::TIPO, "IC", 2);
    isam::stint(mese, r + mt::MESE);
    isam::stint(anno, r + mt::ANNO);
    std::memset(r + mt::POSIZIONE, ' ', CARATTERI_POSIZIONE);
    if (lavoratore != nullptr)
        std::memcpy(r + mt::LAVORATORE, lavoratore, LUNGHEZZA_LAVORATORE);
    else
        std::memset(r + mt::LAVORATORE, ' ', LUNGHEZZA_LAVORATORE);
    isam::stint(0, r + mt::PROGRESSIVO);
}

bool stessoMese(const char* r, int anno, int mese) {
    return std::memcmp(r + mt::TIPO, "IC", 2) == 0 && isam::ldint(r + mt::ANNO) == anno &&
           isam::ldint(r + mt::MESE) == mese;
}

// Reads the record of `archivio` with key 'A' + the given 2-byte integers into `record`; false
// when the table cannot be opened or holds no such record.
bool leggiTabellaDma(const char* archivio, std::initializer_list<int> chiave,
                     std::vector<char>& record) {
    isam::ArchivioAperto a(std::string("/usr/lav/base/") + archivio, 'r', 'm');
    if (!a) return false;
    record.assign(static_cast<std::size_t>(std::max(a.lunghezzaRecord(), 512)), ' ');
    record.resize(static_cast<std::size_t>(a.lunghezzaRecord()));
    record[0] = 'A';
    int posizione = 1;
    for (int valore : chiave) {
        isam::stint(valore, record.data() + posizione);
        posizione += 2;
    }
    if (a.leggiEsatto(record) != 0) return false;
    record.resize(std::max<std::size_t>(record.size(), 512), ' ');
    return true;
}

}  // namespace

void fnCancellaDichiarazioneLavoratoreDma(int fdMtele, const char* parametri,
                                          const char* lavoratore, int ente, int sede) {
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int azienda = aziendaParametri(parametri);
    std::vector<char> buffer = bufferArchivio(fdMtele);
    char* r = buffer.data();
    chiaveMtele(r, anno, mese, lavoratore);
    for (int rc = isam::isamrg(fdMtele, r, 0); rc == 0 && stessoMese(r, anno, mese);) {
        bool cancellato = false;
        if (std::memcmp(r + mt::LAVORATORE, lavoratore, LUNGHEZZA_LAVORATORE) == 0 &&
            isam::ldint(r + mt::ENTE) == ente && isam::ldint(r + mt::SEDE) == sede &&
            cancellaRetribuzioniLavoratore(azienda, r)) {
            cancellato = isam::isamdr(fdMtele, r) == 0;
            if (!cancellato)
                mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s",
                                     isam::get_iserrno(), "mtele");
        }
        rc = prossimo(fdMtele, r, cancellato);
    }
}

int fnCostruisciRecordMteleDma(int fdMtele, char* record, const char* parametri,
                               const char* dmaditte, const char* dmadip, const char* dipendente,
                               int ente, int sede, int* progressivo) {
    (void)dipendente;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int azienda = isam::ldint(dmaditte + DT_AZIENDA);
    const char* lavoratore = dmadip + DD_LAVORATORE;

    std::memset(IndicatoriSezioniDma, ' ', sizeof IndicatoriSezioniDma);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(record, 2048, mt::LAYOUT) != 0) return 1;
    chiaveMtele(record, anno, mese, lavoratore);
    isam::stint(1, record + mt::PROGRESSIVO);
    // Entity and seat are integers: zero, not blank, when their records are missing, so that
    // the assignment of a worker without entity compares equal to 0.
    isam::stint(0, record + mt::ENTE);
    isam::stint(0, record + mt::SEDE);
    std::memcpy(record + mt::COGNOME, dmadip + DD_COGNOME, 25);
    std::memcpy(record + mt::NOME, dmadip + DD_NOME, 20);
    IndicatoriSezioniDma[0] = IndicatoriSezioniDma[1] = 'S';

    // The progressive: the stored record of the same assignment is taken over whole, else one
    // after the worker's last progressive of the month.
    {
        std::vector<char> buffer = bufferArchivio(fdMtele);
        char* r = buffer.data();
        std::memcpy(r, record, mt::PROGRESSIVO + 2);
        int ultimo = 0;
        bool trovato = false;
        for (int rc = isam::isamrg(fdMtele, r, 0); rc == 0 && stessoMese(r, anno, mese);
             rc = isam::isamrn(fdMtele, r, 0)) {
            if (std::memcmp(r + mt::LAVORATORE, lavoratore, LUNGHEZZA_LAVORATORE) != 0) continue;
            if (isam::ldint(r + mt::ENTE) == ente && isam::ldint(r + mt::SEDE) == sede) {
                std::memcpy(record, r, 2048);
                trovato = true;
                break;
            }
            ultimo = isam::ldint(r + mt::PROGRESSIVO);
        }
        if (!trovato) isam::stint(ultimo + 1, record + mt::PROGRESSIVO);
    }
    if (progressivo != nullptr) *progressivo = isam::ldint(record + mt::PROGRESSIVO);

    std::vector<char> tabella;
    if (leggiTabellaDma("dmaenti", {azienda, ente}, tabella)) {
        const char* e = tabella.data();
        std::memcpy(record + mt::CF_ENTE, e + DE_CODICE_FISCALE, 11);
        std::memcpy(record + mt::CODICE_ENTE_5, e + DE_CODICE_5, 5);
        std::memcpy(record + mt::CODICE_ENTE_10, e + DE_CODICE_10, 10);
        std::memcpy(record + mt::NOME_ENTE, e + DE_NOME, 40);
        std::memcpy(record + mt::CODICE_ENTE_6, e + DE_CODICE_6, 6);
        isam::stint(ente, record + mt::ENTE);
    } else {
        std::memcpy(record + mt::CF_ENTE, dmaditte + DT_CODICE_FISCALE, 11);
        std::memcpy(record + mt::NOME_ENTE, dmaditte + DT_NOME, 40);
    }
    if (leggiTabellaDma("dmasedi", {azienda, ente, sede}, tabella)) {
        const char* s = tabella.data();
        std::memcpy(record + mt::CF_SEDE, s + DS_CODICE_FISCALE, 11);
        std::memcpy(record + mt::CODICE_SEDE_5, s + DS_CODICE_5, 5);
        std::memcpy(record + mt::CODICE_SEDE_7, s + DS_CODICE_7, 7);
        std::memcpy(record + mt::NOME_SEDE, s + DS_NOME, 40);
        isam::stint(sede, record + mt::SEDE);
    } else {
        std::memcpy(record + mt::CF_SEDE, dmaditte + DT_CODICE_FISCALE, 11);
        std::memcpy(record + mt::NOME_SEDE, dmaditte + DT_NOME, 40);
    }

    record[mt::DATO_320] = dmadip[DD_273];
    std::memcpy(record + mt::DATA_321, dmadip + DD_274, 4);
    if (dmadip[DD_327] >= '1' && dmadip[DD_327] <= '3')
        isam::stint(dmadip[DD_327] - '0', record + mt::NUMERO_325);
    if (!vuoto(dmadip + DD_305, 4)) {
        std::vector<char> comune(4096, ' ');
        std::memcpy(comune.data(), dmadip + DD_305, 4);
        if (fnLeggiComune(comune.data()) == 0) {
            std::memcpy(record + mt::COMUNE, comune.data() + CO_NOME, 30);
            std::memcpy(record + mt::PROVINCIA, comune.data() + CO_PROVINCIA, 2);
            std::memcpy(record + mt::CAP, comune.data() + CO_CAP, 5);
            std::memcpy(record + mt::CODICE_COMUNE, dmadip + DD_305, 4);
        }
    }

    if (record[84] == 'S' || record[85] == 'S' || isam::ldint(record + mt::ENTE) != 0 ||
        !vuoto(record + mt::CF_ENTE, 11) || !vuoto(record + mt::CODICE_ENTE_5, 5) ||
        !vuoto(record + mt::CODICE_ENTE_10, 10) || !vuoto(record + mt::NOME_ENTE, 40) ||
        !vuoto(record + mt::CODICE_ENTE_6, 8) || isam::ldint(record + mt::SEDE) != 0 ||
        !vuoto(record + mt::CF_SEDE, 11) || !vuoto(record + mt::CODICE_SEDE_5, 5) ||
        !vuoto(record + mt::CODICE_SEDE_7, 7) || !vuoto(record + mt::NOME_SEDE, 40))
        IndicatoriSezioniDma[2] = 'S';
    if (record[mt::DATO_320] == 'S' || isam::ldint(record + mt::DATA_321) != 0 ||
        isam::ldint(record + mt::NUMERO_325) != 0)
        IndicatoriSezioniDma[3] = 'S';
    if (!vuoto(record + mt::COMUNE, 30) || !vuoto(record + mt::PROVINCIA, 2) ||
        !vuoto(record + mt::CAP, 5) || !vuoto(record + mt::CODICE_COMUNE, 4))
        IndicatoriSezioniDma[4] = 'S';
    sbRiportaIndicatoriSezioni(IndicatoriSezioniDma, record, nullptr);
    return fnScriviRecord(fdMtele, record, "mtele") != 0 ? 1 : 0;
}

int fnScriviRecordAteleDma(const char* parametri, const char* anagrafica, const char* dmaditte,
                           int fase) {
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int azienda = aziendaParametri(parametri);
    isam::ArchivioAperto atele(PERCORSO_ATELE, 'u', 'a');
    if (!atele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", atele.errore(),
                             PERCORSO_ATELE);
        return 1;
    }
    std::vector<char> ditta(4096, '\0');
    if (fnLeggiAziendaArea(azienda, ditta.data(), "lav", "lavditte", 1) != 0) return 1;

    std::vector<char> buffer(
        static_cast<std::size_t>(std::max(atele.lunghezzaRecord(), LUNGHEZZA_ATELE)), '\0');
    char* r = buffer.data();
    const std::span<char> record(r, static_cast<std::size_t>(atele.lunghezzaRecord()));
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, static_cast<int>(buffer.size()), AT_LAYOUT) !=
        0)
        return 1;
    r[AT_TIPO] = 'A';
    isam::stint(anno, r + AT_ANNO);
    isam::stint(mese, r + AT_MESE);
    isam::stint(azienda, r + AT_DITTA);
    std::memset(r + AT_POSIZIONE, ' ', CARATTERI_POSIZIONE);
    r[AT_CATEGORIA] = 'I';
    const std::vector<char> chiave(buffer);
    if (atele.leggiEsatto(record) != 0) std::copy(chiave.begin(), chiave.end(), buffer.begin());

    int esito = 0;
    if (fase == 2) {
        r[AT_CATEGORIA] = 'I';
        r[AT_EMENS] = 'S';
        r[AT_EMENS_NO] = 'N';
        if (dmaditte != nullptr) std::memcpy(r + AT_PROGRESSIVO, dmaditte + DT_PROGRESSIVO, 5);
        if (anagrafica != nullptr)
            std::memcpy(r + AT_CF_FIRMATARIO, anagrafica + UN_CF_FIRMATARIO, 16);
        std::memcpy(r + AT_MITTENTE, ditta.data() + LD_MITTENTE, 2);
    } else if (fase == 3 && dmaditte != nullptr) {
        const int fd = isam::isamoo(percorsoArchivioLav(azienda, "mtele").c_str(), 'r', 'm');
        if (fd < 0) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(),
                                 "mtele");
            esito = 1;
        } else {
            std::vector<char> lm = bufferArchivio(fd);
            char* l = lm.data();
            chiaveMtele(l, anno, mese, nullptr);
            for (int rc = isam::isamrg(fd, l, 0); rc == 0 && stessoMese(l, anno, mese);
                 rc = isam::isamrn(fd, l, 0)) {
                if (std::memcmp(l + mt::CF_ENTE, dmaditte + DT_CODICE_ENTE, 11) != 0) continue;
                std::memcpy(r + AT_CODICE_10, l + mt::CODICE_ENTE_10, 10);
                std::memcpy(r + AT_CODICE_8, l + mt::CODICE_ENTE_6, 8);
                break;
            }
            isam::isamcl(fd);
        }
    }
    if (fnScriviRecord(atele.handle(), r, PERCORSO_ATELE) != 0) return 1;
    return esito;
}

namespace {

// The payslips of the month, the employee master and the dmadip record of the loop.
constexpr int BU_TIPO = 0, BU_ANNO = 1, BU_DIPENDENTE = 3, BU_MESE = 5, BU_GENERE = 7;
constexpr int BU_NUMERO = 8;
constexpr int DIP_TIPO = 1, DIP_NUMERO = 2, DIP_CODICE_FISCALE = 60, DIP_ANNO = 1821;
constexpr int DIP_CHIAVE_CODICE_FISCALE = 1;
constexpr int DIP_ASSUNZIONE = 56, DIP_CESSAZIONE = 843;
constexpr int DD_TIPO = 0, DD_GENERE = 1, DD_DIPENDENTE = 69, DD_ENTE = 71, DD_SEDE = 73;
constexpr int PAR_FILTRO_ENTE = 11, PAR_FILTRO_SEDE = 13;

// Whether the employee is in force in the month: not hired after it, not terminated before it.
bool inForzaNelMese(const char* dipendente, int anno, int mese) {
    const int32_t assunzione = core::caricaInt32(dipendente + DIP_ASSUNZIONE);
    if (assunzione != 0) {
        const core::DataCivile a = core::dataDaNumero(assunzione);
        if (a.anno > anno || (a.anno == anno && a.mese > mese)) return false;
    }
    const int32_t cessazione = core::caricaInt32(dipendente + DIP_CESSAZIONE);
    if (cessazione != 0) {
        const core::DataCivile c = core::dataDaNumero(cessazione);
        if (c.anno < anno || (c.anno == anno && c.mese < mese)) return false;
    }
    return true;
}

}  // namespace

int fnElaboraBusteLavoratoreDma(const char* recordLavoratore, const char* parametri,
                                const char* dmaditte, int codiceDipendente, const char* dipendente,
                                const char* dmadip, uint32_t finestra) {
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int azienda = isam::ldint(dmaditte + DT_AZIENDA);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", azienda);
    const int fd = isam::isamoo(percorso.c_str(), 'r', 'm');
    if (fd < 0) return 0;
    std::vector<char> buffer = bufferArchivio(fd);
    char* b = buffer.data();
    b[BU_TIPO] = 'B';
    isam::stint(anno, b + BU_ANNO);
    isam::stint(codiceDipendente, b + BU_DIPENDENTE);
    isam::stint(mese, b + BU_MESE);
    b[BU_GENERE] = 'A';
    isam::stint(0, b + BU_NUMERO);
    int elaborate = 0;
    for (int rc = isam::isamrg(fd, b, 0); rc == 0; rc = isam::isamrn(fd, b, 0)) {
        if (b[BU_TIPO] != 'B' || isam::ldint(b + BU_ANNO) > anno ||
            isam::ldint(b + BU_DIPENDENTE) != codiceDipendente || isam::ldint(b + BU_MESE) != mese)
            break;
        if (b[BU_GENERE] != 'A' && b[BU_GENERE] != 'B') continue;
        char testo[128];
        std::snprintf(testo, sizeof testo, " |Dip.    [%04d]  [%20.20s] [%20.20s]|",
                      isam::ldint(dmadip + DD_DIPENDENTE), dmadip + DD_COGNOME, dmadip + DD_NOME);
        labor::sbImpostaTestoFinestra(finestra, testo);
        elaborate = 1;
        if (fnCostruisciRecordTeleRDma(recordLavoratore, parametri, dmaditte, dmadip, dipendente,
                                       b) != 0)
            break;
    }
    isam::isamcl(fd);
    return elaborate;
}

int fnElaboraLavoratoriDma(const char* parametri, const char* dmaditte, const char* lavoratore,
                           int ente, int sede, uint32_t finestra) {
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int azienda = isam::ldint(dmaditte + DT_AZIENDA);
    const int mtele = fnApriArchivioLavAzienda(azienda, "mtele", 'u', 'a');
    if (mtele < 0) return 1;
    const int dmadip = isam::isamoo(percorsoArchivioLav(azienda, "dmadip").c_str(), 'r', 'm');
    if (dmadip < 0) {
        isam::isamcl(mtele);
        return 0;
    }
    std::vector<char> bufferDmadip = bufferArchivio(dmadip, 512);
    char* d = bufferDmadip.data();
    d[DD_TIPO] = 'A';
    isam::stint(0, d + DD_GENERE);
    if (lavoratore != nullptr)
        std::memcpy(d + DD_LAVORATORE, lavoratore, LUNGHEZZA_LAVORATORE);
    else
        std::memset(d + DD_LAVORATORE, ' ', LUNGHEZZA_LAVORATORE);
    std::vector<char> record(2048, '\0'), dipendente(4096, '\0'), dip;
    int elaborati = 0;
    for (int rc = isam::isamrg(dmadip, d, 0); rc == 0; rc = isam::isamrn(dmadip, d, 0)) {
        if (d[DD_TIPO] != 'A') break;
        if (lavoratore != nullptr &&
            std::memcmp(d + DD_LAVORATORE, lavoratore, LUNGHEZZA_LAVORATORE) != 0)
            break;
        if (isam::ldint(d + DD_ENTE) != ente || isam::ldint(d + DD_SEDE) != sede) continue;
        fnCancellaDichiarazioneLavoratoreDma(mtele, parametri, d + DD_LAVORATORE, ente, sede);
        if (fnCambiaCartellaAzienda(azienda, "pag") != 0) continue;
        const std::string percorsoDip = fmt::format("/usr/pag/{:04d}/dip", azienda);
        const int fdDip = isam::isamoo(percorsoDip.c_str(), 'r', 'm');
        if (fdDip < 0) continue;
        isam::isamkey(fdDip, DIP_CHIAVE_CODICE_FISCALE);
        dip = bufferArchivio(fdDip);
        char* p = dip.data();
        p[DIP_TIPO] = 'A';
        isam::stint(anno, p + DIP_ANNO);
        std::memcpy(p + DIP_CODICE_FISCALE, d + DD_LAVORATORE, LUNGHEZZA_LAVORATORE);
        isam::stint(0, p + DIP_NUMERO);
        bool recordLavoratore = false;
        for (int rd = isam::isamrg(fdDip, p, 0); rd == 0; rd = isam::isamrn(fdDip, p, 0)) {
            if (p[DIP_TIPO] != 'A' || isam::ldint(p + DIP_ANNO) != anno ||
                std::memcmp(p + DIP_CODICE_FISCALE, d + DD_LAVORATORE, LUNGHEZZA_LAVORATORE) != 0)
                break;
            const int codice = isam::ldint(p + DIP_NUMERO);
            std::fill(dipendente.begin(), dipendente.end(), '\0');
            if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(dipendente.data(), anno, codice,
                                                                  labor::files::MODO_LEGGI, 0) != 0)
                continue;
            if (!inForzaNelMese(dipendente.data(), anno, mese)) continue;
            elaborati = 1;
            if (!recordLavoratore) {
                int progressivo = 0;
                if (fnCostruisciRecordMteleDma(mtele, record.data(), parametri, dmaditte, d,
                                               dipendente.data(), ente, sede, &progressivo) != 0)
                    break;
                recordLavoratore = true;
            }
            if (fnElaboraBusteLavoratoreDma(record.data(), parametri, dmaditte, codice,
                                            dipendente.data(), d, finestra) == 0 &&
                fnCostruisciRecordTeleRDma(record.data(), parametri, dmaditte, d, dipendente.data(),
                                           nullptr) != 0)
                break;
        }
        isam::isamcl(fdDip);
    }
    isam::isamcl(dmadip);
    isam::isamcl(mtele);
    return elaborati;
}

void sbCalcoloDipendentiDma(char* parametri, const char* /*anagrafica*/, const char* dmaditte,
                            int /*numero*/, int /*riservato*/, const char* /*elenco*/,
                            uint32_t finestra) {
    const int filtroEnte = isam::ldint(parametri + PAR_FILTRO_ENTE);
    const int filtroSede = isam::ldint(parametri + PAR_FILTRO_SEDE);
    const int azienda = isam::ldint(dmaditte + DT_AZIENDA);
    if (filtroEnte == 0) fnElaboraLavoratoriDma(parametri, dmaditte, nullptr, 0, 0, finestra);
    isam::ArchivioAperto enti("/usr/lav/base/dmaenti", 'r', 'm');
    isam::ArchivioAperto sedi("/usr/lav/base/dmasedi", 'r', 'm');
    if (!enti || !sedi) return;
    std::vector<char> e(static_cast<std::size_t>(enti.lunghezzaRecord()), '\0');
    std::vector<char> s(static_cast<std::size_t>(sedi.lunghezzaRecord()), '\0');
    e[0] = 'A';
    isam::stint(azienda, e.data() + 1);
    isam::stint(filtroEnte, e.data() + 3);
    for (int rc = enti.leggiDaChiave(e); rc == 0; rc = enti.leggiSuccessivo(e)) {
        const int ente = isam::ldint(e.data() + 3);
        if (e[0] != 'A' || isam::ldint(e.data() + 1) != azienda ||
            (filtroEnte != 0 && ente != filtroEnte))
            break;
        if (filtroSede == 0)
            fnElaboraLavoratoriDma(parametri, dmaditte, nullptr, ente, 0, finestra);
        std::fill(s.begin(), s.end(), '\0');
        s[0] = 'A';
        isam::stint(azienda, s.data() + 1);
        isam::stint(ente, s.data() + 3);
        isam::stint(filtroSede, s.data() + 5);
        for (int rs = sedi.leggiDaChiave(s); rs == 0; rs = sedi.leggiSuccessivo(s)) {
            const int sede = isam::ldint(s.data() + 5);
            if (s[0] != 'A' || isam::ldint(s.data() + 1) != azienda ||
                isam::ldint(s.data() + 3) != ente || (filtroSede != 0 && sede != filtroSede))
                break;
            fnElaboraLavoratoriDma(parametri, dmaditte, nullptr, ente, sede, finestra);
        }
    }
}

}  // namespace kal::filing
