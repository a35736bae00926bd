#pragma once
// Fixture support for the declaration-archive tests: a company's archives made from the
// templates, records by their common header, the parameter record of a run.

#include <cstdlib>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing::prova {

constexpr int AZIENDA = 1;

// Every record of the company's tele_da in key order as "code base/amount;", or "code amount;"
// A 7-byte decimal field holding `valore` ("123.45").
inline std::string dec7(const char* valore) {
    std::string campo(7, '\0');
    core::Dec::daTesto(valore)->salva(campo.data(), 7);
    return campo;
}

// The company's record in the labour-area company register (made from its template), as the
// report's heading and the company look-ups read it.
inline void registraAziendaLavoro(int azienda) {
    base::MCopy("/usr/lav/base/idx/lavditte.*", "/usr/lav/base");
    std::string ditta(2048, '\0');
    pds::recordVuoto(*pds::trovaTracciato("lavditte"), ditta.data());
    pds::setTesto(ditta.data(), pds::lavditte::LD_TIPO, "A");
    pds::setIntero(ditta.data(), pds::lavditte::LD_DITTA, azienda);
    kal::testing::aggiungiRecord("/usr/lav/base/lavditte", ditta);
}

// without the base.
inline std::string vociTeleDA(bool conImponibile = true) {
    std::string esito;
    const int fd = isam::isamoo("/usr/lav/0001/tele_da", 'r', 'm');
    if (fd < 0) return esito;
    std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
    for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0)) {
        namespace td = pds::tele_da;
        esito += std::string(pds::testo(r.data(), td::DA_CODICE_AD)) + " ";
        if (conImponibile) esito += pds::dec(r.data(), td::DA_BASE_AD).testo(2) + "/";
        esito += pds::dec(r.data(), td::DA_IMPORTO_AD).testo(2) + ";";
    }
    isam::isamcl(fd);
    return esito;
}

inline std::string parametri(int anno, int mese, char sezione = 'D', int ultimoMese = 0,
                             const std::string& filtro = "") {
    std::string p(LUNGHEZZA_PARAMETRI, ' ');
    *pds::posto(p.data(), pds::parametri::PAR_SEZIONE) = sezione;
    pds::setIntero(p.data(), pds::parametri::PAR_ANNO, static_cast<int16_t>(anno));
    pds::setIntero(p.data(), pds::parametri::PAR_MESE, static_cast<int16_t>(mese));
    pds::setIntero(p.data(), pds::parametri::PAR_AZIENDA, AZIENDA);
    pds::setIntero(p.data(), pds::parametri::PAR_ULTIMO_MESE,
                   static_cast<int16_t>(ultimoMese ? ultimoMese : mese));
    if (!filtro.empty())
        std::memcpy(pds::posto(p.data(), pds::parametri::PAR_FILTRO_POSIZIONE), filtro.data(),
                    filtro.size());
    return p;
}

// The company's archive copied from its template.
inline void creaDaModello(const std::string& nome) {
    const std::string modello = "/usr/lav/idx/" + nome + ".*";
    base::MCopy(modello.c_str(), "/usr/lav/0001");
}

// The company's archive with only the first `numeroChiavi` keys of its layout.
inline int creaConChiavi(const std::string& nome, int numeroChiavi, int lunghezza = 0) {
    const pds::Tracciato* t = pds::trovaTracciato(nome);
    const auto chiavi = pds::descrizioniChiavi(*t);
    const std::string percorso = "/usr/lav/0001/" + nome;
    return isam::ais_build(percorso.c_str(), lunghezza ? lunghezza : t->lunghezza, 0, chiavi.data(),
                           numeroChiavi, 'C');
}

// A record of a declaration archive with the common header filled in, each field where the
// archive keeps it; the progressives go to the archive's integers in order.
inline std::string recordTele(const std::string& archivio, const std::string& tipo, int anno,
                              int mese, const std::string& posizione, const std::string& lavoratore,
                              int progressivo = 1, int secondo = 0, int terzo = 0) {
    const pds::Tracciato* t = pds::trovaTracciato(archivio);
    const CampiArchivio c = campiArchivio(archivio);
    std::string r(static_cast<std::size_t>(t->lunghezza), '\0');
    pds::recordVuoto(*t, r.data());
    if (c.tipo >= 0) r.replace(static_cast<std::size_t>(c.tipo), 2, tipo);
    core::salvaInt16(r.data() + c.mese, static_cast<int16_t>(mese));
    core::salvaInt16(r.data() + c.anno, static_cast<int16_t>(anno));
    if (c.posizione >= 0)
        r.replace(static_cast<std::size_t>(c.posizione), 10,
                  (posizione + std::string(10, ' ')).substr(0, 10));
    if (c.lavoratore >= 0)
        r.replace(static_cast<std::size_t>(c.lavoratore), 16,
                  (lavoratore + std::string(16, ' ')).substr(0, 16));
    const int valori[3] = {progressivo, secondo, terzo};
    for (int k = 0; k < 3; ++k)
        if (c.interi[k] >= 0)
            core::salvaInt16(r.data() + c.interi[k], static_cast<int16_t>(valori[k]));
    return r;
}

inline int aggiungi(const std::string& percorso, const std::string& record) {
    const int fd = isam::isamoo(percorso.c_str(), 'u', 'm');
    if (fd < 0) return isam::get_iserrno();
    const int rc = isam::isamwa(fd, record.data());
    isam::isamcl(fd);
    return rc;
}

// Every record of an archive in primary-key order.
inline std::vector<std::string> tutti(const std::string& percorso) {
    std::vector<std::string> esito;
    const int fd = isam::isamoo(percorso.c_str(), 'r', 'm');
    if (fd < 0) return esito;
    std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
    for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0))
        esito.push_back(r);
    isam::isamcl(fd);
    return esito;
}

// Kind and month of each record, as "RC5": what a delete leaves is read at a glance. Every
// declaration archive keeps its kind and month where tele_r does.
inline std::vector<std::string> tipiEMesi(const std::string& percorso) {
    namespace tr = pds::tele_r;
    std::vector<std::string> esito;
    for (const std::string& r : tutti(percorso))
        esito.push_back(std::string(pds::testo(r.data(), tr::TR_TIPO)) +
                        std::to_string(pds::intero(r.data(), tr::TR_MESE)));
    return esito;
}

}  // namespace kal::filing::prova
