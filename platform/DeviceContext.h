/*
 * Keeps a QPainter open on a given paint device until destroyed.
 */
#pragma once
class QPaintDevice;
class QPainter;
class DeviceContext {
public:
    explicit DeviceContext(QPaintDevice& device);
    ~DeviceContext();
private:
    QPainter* m_painter;
};
