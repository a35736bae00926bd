#pragma once
// Line filler and record filters of the worker look-up lists. Positions count characters of the
// line or record from 1 (position n is byte n - 1), as the view definitions number them; 2-byte
// integers are ISAM integers. The display columns written after the record image lie beyond the
// archive's record: the line (or the record the view declares) has room for them.

#include <cstdint>
#include <string>
#include <vector>

#include "filing_desk/core/notifiche_vista.hpp"

namespace kal::desk {

// Writes the description columns of the worker, fund and DMA lists, by IdVista.
class cFillLineVista : public IFillLineNotify {
  public:
    int32_t IdVista = 0;
    int32_t CodiceAzienda = 0;
    int32_t AnnoSchedaDip = 0;
    std::string Tipo;

    void OnFillLine(std::string& Buffer) override;
};

// Lists the positions of one kind: "D" INPS ("P" at 116), "E" ENPALS, "M" agricultural.
class cFiltraMatricole : public IRecordRead {
  public:
    std::string Tipo;

    int OnRecordRead(toolbox::AISRecord& record) override;
};

// Lists the company-period records ("C" at 2) of the wanted kind, position, worker and numbers,
// after writing the display columns of IdVista.
class cFiltraVista : public IRecordRead {
  public:
    int32_t IdVista = 0;
    int32_t CodiceAzienda = 0;
    int32_t NumeroElemento = 0;
    int32_t NumeroDatiRetributivi = 0;

    std::string Tipo;
    // Stored padded with blanks (or cut) to 10 characters.
    void Matricola(const std::string& valore);
    const std::string& Matricola() const { return matricola_; }
    // Stored padded (or cut) to 16 characters; an empty text keeps the stored value.
    void CodiceFiscale(const std::string& valore);
    const std::string& CodiceFiscale() const { return codiceFiscale_; }

    int OnRecordRead(toolbox::AISRecord& record) override;

  private:
    std::string matricola_;
    std::string codiceFiscale_;
};

// Fund-code table (IdVista 1) and contract and qualification table (IdVista 2).
class cFiltraVistaCassa : public IRecordRead {
  public:
    int32_t IdVista = 0;
    std::string TipoCassa;
    bool RiportaContratto = false;

    int OnRecordRead(toolbox::AISRecord& record) override;
};

// Contribution codes (2-byte integer at 192-193): one wanted code, or any of a list.
class cFiltraVistaDM10 : public IRecordRead {
  public:
    int32_t CodFiltro = 0;
    // Empty: no list was given.
    std::vector<int32_t> ArrayCodFiltro;

    int OnRecordRead(toolbox::AISRecord& record) override;
};

// The worker's monthly records of a year, month, kind and position.
class cFiltraVistaMese : public IRecordRead {
  public:
    int32_t Anno = 0;
    int32_t Mese = 0;
    std::string Tipo;
    // Compared padded with blanks to the record's 10 characters, as the other filters do.
    std::string Matricola;

    int OnRecordRead(toolbox::AISRecord& record) override;
};

// Lists every contribution type and joins the two 60-character halves of its description.
class cFiltraTipoContrib : public IRecordRead {
  public:
    int OnRecordRead(toolbox::AISRecord& record) override;
};

// Lists every contract code; one without a successor code shows no starting month and year (its
// stored month and year read as zeros).
class cFiltraCodContrUni : public IRecordRead {
  public:
    int OnRecordRead(toolbox::AISRecord& record) override;
};

}  // namespace kal::desk
