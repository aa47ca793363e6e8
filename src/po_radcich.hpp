// Messages reach the console a whole line at a time.
#pragma once

#include <streambuf>
#include <string>

// Passes what a stream writes on to cil a whole line at a time, so that each message
// reaches the console in one piece, not in as many as it has parts.
class po_radcich : public std::streambuf {
public:
    explicit po_radcich(std::streambuf* cil) : cil_(cil) {}
    ~po_radcich() override;
    po_radcich(const po_radcich&) = delete;
    po_radcich& operator=(const po_radcich&) = delete;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    bool posli(std::size_t kolik);

    std::streambuf* cil_;
    std::string cekajici_;
};
